/*
 * Steers an enemy's AI from a trigger: a collider with the target tag becomes the target on entry,
 * and on exit the target is cleared and the AI stopped.
 */
#include "gameplay/enemies/Scanner.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"

namespace game {
namespace {

const engine::ComponentClass<Scanner> kClass("Scanner");

}  // namespace

void Scanner::DeclareFields(Fields& fields) {
  fields.Require("unit", unit);
  fields.Add("targetTag", targetTag);
}

void Scanner::OnTriggerEnter(Collider& other) {
  if (!Notices(other)) return;
  unit->ai->SetTarget(&other.node());
  unit->ai->SetState(EnemyAI::EnemyAIState::followTarget);
}

void Scanner::OnTriggerExit(Collider& other) {
  if (!Notices(other)) return;
  unit->ai->SetTarget(nullptr);
  unit->ai->StopAI();
}

// Both handlers rely on this test before they use the AI. An enemy in the invalid state notices
// nothing.
bool Scanner::Notices(const Collider& other) const {
  return other.node().Tag() == targetTag && unit->ai && unit->state != Enemy::EnemyState::invalid;
}

}  // namespace game
