#include "driver/bot/Novice.h"

#include <cmath>
#include <numbers>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Viewport.h"

namespace game {

namespace {

constexpr float kSteeringSpread = 20;  // Degrees, one standard deviation.

}  // namespace

float Novice::SteeringError() {
  // Normal, from two uniform draws; the first is kept off 0, whose logarithm has no end.
  const float radius = std::sqrt(-2 * std::log(1 - chance.Unit()));
  return kSteeringSpread * radius * std::cos(2 * std::numbers::pi_v<float> * chance.Unit());
}

bool Novice::InSight(const Vec3& point) {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  const Vec3 seen = camera->WorldToScreen(point);
  const Vec2 window = Service<engine::Viewport>().WindowSize();
  return seen.z > 0 && seen.x >= 0 && seen.y >= 0 && seen.x <= window.x && seen.y <= window.y;
}

void Novice::SawBite(const Ref<Collider>& volume) {
  if (!HasSeenBite(volume)) bites.push_back(volume);
}

}  // namespace game
