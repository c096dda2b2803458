/*
 * Holds the running total in a service, so that every `TimeCounter` adds to the same number.
 */
#include "core/routines/TimeCounter.h"

#include "engine/scene/ComponentClass.h"

namespace game {
namespace {

const engine::ComponentClass<TimeCounter> kClass("TimeCounter");

struct CountedTime {
  float seconds = 30;
};

}  // namespace

float& TimeCounter::time() { return Service<CountedTime>().seconds; }

}  // namespace game
