#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Roster.h"

namespace engine {

class DrawList;

/// A component that cameras see while it is running.
class Drawable : public Component {
 public:
  /// Adds what it looks like at this moment.
  virtual void Submit(DrawList& list) const = 0;

 protected:
  void OnEnable() override { seat.Take(*this); }
  void OnDisable() override { seat.Leave(); }

 private:
  Roster<Drawable>::Seat seat;
};

}  // namespace engine
