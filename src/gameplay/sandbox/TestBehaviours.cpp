/*
 * Small components that work independently of each other. TestRay runs a loop: OnFrame steers the
 * body toward pos, and on arrival asks FindPos for a direction with ground and sets the next pos
 * from it. The others tell whether an agent is moving, hold a clip at a set point, or start the
 * input manager and log a sample vector.
 */
#include "gameplay/sandbox/TestBehaviours.h"

#include "core/extensions/AnimationExtension.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "gameplay/Layers.h"
#include "gameplay/input/InputManager.h"

namespace game {
namespace {

const engine::ComponentClass<TestRay> kTestRay("TestRay");
const engine::ComponentClass<TestPath> kTestPath("TestPath");
const engine::ComponentClass<TestAnim> kTestAnim("TestAnim");
const engine::ComponentClass<TestStart> kTestStart("TestStart");

constexpr int kProbes = 20;
constexpr float kDegreesBetweenProbes = 10;
constexpr float kProbeDepth = 0.1F;
constexpr float kArrivalDistance = 0.1F;
constexpr float kSecondsBetweenLogs = 1;
constexpr float kDirectSpeed = 100;

}  // namespace

void TestRay::DeclareFields(Fields& fields) { fields.Add("speed", speed); }

Vec3 TestRay::FindPos() {
  Vec3 dir = node().Forward();
  // Twenty probes ten degrees apart cover 0 to 190 degrees from the present heading, turning one
  // way. The heading itself comes first, so the walker goes straight on while there is ground.
  for (int probe = 0; probe < kProbes; ++probe, dir = Yaw(kDegreesBetweenProbes) * dir) {
    // From a little above the feet, since a ray does not see the floor that it starts on.
    const Vec3 origin = node().Position() + dir + kUp * (kProbeDepth / 2);
    // The ray starts 0.05 above the node's height and ends 0.05 below it, so ground that lies
    // lower than that counts as an edge.
    const auto hit = Service<engine::Physics>().RayCast(origin, -kUp, kProbeDepth, kGroundMask);
    if (!hit) continue;
    node().SetRotation(LookRotation(dir));
    if (time <= 0) {
      time = kSecondsBetweenLogs;
      LogError("move hit{}", hit->collider->node().Name());
    }
    return dir;
  }
  return kZero;
}

void TestRay::MoveByVelocity(const Vec3& move) const {
  body->SetVelocity(Normalized(Flat(move)) * (Time().Delta() * kDirectSpeed));
}

void TestRay::OnStart() {
  body = node().Require<engine::Body>();
  // Starting with its own position as the goal makes the first frame count as an arrival, which
  // picks a direction at once.
  pos = node().Position();
}

void TestRay::OnFrame() {
  time -= Time().Delta();
  const Vec3 way = pos - node().Position();
  if (Length(way) < kArrivalDistance) {
    // When no direction is found, the goal becomes the present position, so the next frame
    // searches again unless the body has drifted off it.
    pos = node().Position() + Flat(FindPos());
  } else {
    body->SetVelocity(Normalized(way) * (Time().Delta() * speed));
  }
}

bool TestPath::IsMoving() const {
  const auto* agent = node().Get<engine::NavAgent>();
  if (!agent || !agent->IsEnabled()) return false;
  // A pending path counts as moving, since its distance is not yet known. The velocity test keeps
  // the answer true while the agent is still slowing down within its stopping distance.
  return agent->IsPathPending() || agent->RemainingDistance() > agent->stoppingDistance || agent->Velocity() != kZero;
}

void TestAnim::DeclareFields(Fields& fields) { fields.Add("time", time); }

void TestAnim::OnFrame() { AnimationExtension::SetNormalizedTime(node().Get<engine::ClipPlayer>(), "walk04", time); }

void TestStart::OnStart() {
  InputManager::Singleton().Init();
  // The length is the square root of 5, about 2.24, so the normal logs as (0.00, 0.89, 0.45).
  const Vec3 sample{0, 2, 1};
  const Vec3 normal = Normalized(sample);
  LogError("normal;({:.2f}, {:.2f}, {:.2f})", normal.x, normal.y, normal.z);
  LogError("normal mag:{}", Length(normal));
  LogError("{}", Length(sample));
}

}  // namespace game
