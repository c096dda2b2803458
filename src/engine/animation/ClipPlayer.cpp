/*
 * Plays the clips of a set on nodes and on the bones of a mesh, and fades from one to the next.
 * `CrossFade` puts a clip into the blend and makes it the playing one; `AdvanceAll` then moves the
 * times, shifts the weights, poses the nodes and finally sends out the events that came due. Bones
 * are not stored here: their matrices are worked out from the same blend when `Pose` or
 * `BoneMotion` is called. The weights in the blend add up to 1, which the mixing relies on.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

const ComponentClass<ClipPlayer> kClass("ClipPlayer");

constexpr std::size_t kMostBlended = 4;

/// Events wait until every player has advanced, because their handlers may switch players on and off.
struct DueEvents {
  // A handler may destroy a player whose event is still waiting, hence the `Ref`. The event lies
  // in the clip set, so it is read only once the player is known to exist.
  struct Due {
    Ref<ClipPlayer> player;
    const ClipEvent* event;
  };

  std::vector<Due> list;
};

}  // namespace

void ClipPlayer::DeclareFields(Fields& fields) {
  fields.Require("clips", clips);
  fields.Add("defaultClip", defaultClip);
  fields.Add("playOnEnable", playOnEnable);
  fields.Add("stagger", stagger);
  // Each state has its own allocation, so the plain pointers in `blend` and `playing` stay valid.
  for (const Clip& clip : clips->Clips()) states.push_back(std::make_unique<ClipState>(clip));
  if (!defaultClip.empty() && !Find(defaultClip)) fields.Source().Fail("there is no clip " + defaultClip);
  blend.reserve(kMostBlended);
}

ClipState* ClipPlayer::Find(std::string_view name) const {
  for (const auto& state : states) {
    if (state->Name() == name) return state.get();
  }
  return nullptr;
}

// An empty name means the default clip. An unknown one is logged and leaves the current clip
// playing.
bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
  ClipState* state = Find(name.empty() ? defaultClip : name);
  if (!state) {
    Fault("{} has no clip \"{}\"", node().Path(), name);
    return false;
  }
  // A clip still fading out is picked up at its present weight and time, so the pose does not
  // jump; only a one-shot starts over. Asking again for the clip that is playing does not restart
  // it. When the blend is full, the lightest clip makes room.
  if (std::ranges::find(blend, state) == blend.end()) {
    if (blend.size() == kMostBlended) blend.erase(std::ranges::min_element(blend, {}, &ClipState::weight));
    blend.push_back(state);
    state->weight = 0;
    state->time = 0;
  } else if (state != playing && state->wrap == Wrap::Once) {
    state->time = 0;
  }
  playing = state;
  // With a `longestFade` of 0.05, a fade of 0.3 seconds is cut to 0.05, a rate of 20 per second.
  seconds = std::min(seconds, state->clip->longestFade);
  fadeRate = seconds > 0 ? 1 / seconds : 0;
  SetPlayingWeight(seconds > 0 ? state->weight : 1);
  return true;
}

// Leaves the blend as it is, so the last pose holds.
void ClipPlayer::Stop() { playing = nullptr; }

void ClipPlayer::Rewind() {
  if (playing) playing->time = 0;
}

// Offsets are applied to the rest taken in `OnWake`, never to the present pose, so they do not
// pile up from frame to frame.
void ClipPlayer::Sample() {
  if (blend.empty()) return;
  for (const MovedNode& moved : movedNodes) {
    if (!moved.node) continue;
    const Offset offset = Blended(moved.target);
    moved.node->SetLocalPosition(moved.rest.position + offset.position);
    moved.node->SetLocalRotation(moved.rest.rotation * offset.rotation);
    moved.node->SetLocalScale(moved.rest.scale * offset.scale);
  }
}

// Climbs to the root, giving the motion in the mesh's own space; `Pose` does the same for all
// bones in world space.
Mat4 ClipPlayer::BoneMotion(int bone) const {
  const int parent = rig->Bones()[static_cast<std::size_t>(bone)].parent;
  const Mat4 own = OwnMotion(static_cast<std::size_t>(bone));
  return parent < 0 ? own : BoneMotion(parent) * own;
}

void ClipPlayer::AdvanceAll(float seconds) {
  for (ClipPlayer* player : Roster<ClipPlayer>::All()) {
    if (player->playing) player->Advance(seconds);
  }
  // Only `Advance` adds to this list, so a handler may start another clip while it is being
  // walked.
  auto& due = Service<DueEvents>().list;
  for (const DueEvents::Due& each : due) {
    if (!each.player) continue;
    Notify(each.player->node(), [&each](Component& to) { to.OnClipEvent(each.event->name, each.event->value); });
  }
  due.clear();
}

void ClipPlayer::OnWake() {
  if (!clips) return;
  BindRig();
  const std::vector<std::string>& targets = clips->Targets();
  for (std::size_t target = 0; target < targets.size(); ++target) {
    // A name that is a bone of the rig is not looked up among the nodes. Targets found in neither
    // place are ignored.
    Node* moved = rig && rig->FindBone(targets[target]) ? nullptr : node().Find(targets[target]);
    if (!moved) continue;
    movedNodes.push_back({moved, target, {moved->LocalPosition(), moved->LocalRotation(), moved->LocalScale()}});
  }
}

void ClipPlayer::OnEnable() {
  seat.Take(*this);
  if (playOnEnable && !playing && !defaultClip.empty()) Play();
  // Poses the nodes at once, without waiting for the next advance.
  Sample();
}

void ClipPlayer::OnDisable() {
  seat.Leave();
  Stop();
  // With the blend empty, the next clip takes full weight at once and does not fade in from an old
  // pose.
  blend.clear();
}

// Reads the parent's finished matrix, so a parent must come before its children in the rig.
void ClipPlayer::Pose(const Mat4& toWorld, std::span<Mat4> bones) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const int parent = rig->Bones()[i].parent;
    bones[i] = (parent < 0 ? toWorld : bones[static_cast<std::size_t>(parent)]) * OwnMotion(i);
  }
}

void ClipPlayer::BindRig() {
  for (MeshRenderer* renderer : node().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    const Asset<Mesh>& mesh = renderer->GetMesh();
    // Meshes under a nested player belong to that player. Only the first skinned mesh that fits is
    // bound.
    if (!mesh || mesh->Bones().empty() || renderer->node().GetInParents<ClipPlayer>() != this) continue;
    rig = mesh;
    renderer->SetPoser(*this, *this);
    const std::vector<std::string>& targets = clips->Targets();
    for (const Bone& bone : rig->Bones()) {
      // A bone that no clip moves gets the index just past the last target, for which `Blended`
      // finds no track and returns the rest.
      boneTargets.push_back(static_cast<std::size_t>(std::ranges::find(targets, bone.name) - targets.begin()));
    }
    return;
  }
}

void ClipPlayer::Advance(float seconds) {
  const float from = playing->NormalizedTime();
  for (ClipState* state : blend) state->time += seconds * state->speed;
  QueueEvents(*playing, from);
  const bool hasEnded = playing->wrap == Wrap::Once && playing->time >= playing->Length();
  // A one-shot that ends during its fade jumps to full weight, since `Stop` would otherwise freeze
  // a half-mixed pose.
  if (playing->weight < 1) SetPlayingWeight(hasEnded ? 1 : playing->weight + fadeRate * seconds);
  if (hasEnded) Stop();
  if (!movedNodes.empty()) Sample();
}

void ClipPlayer::SetPlayingWeight(float weight) {
  float others = 0;
  for (const ClipState* state : blend) others += state == playing ? 0 : state->weight;
  if (weight >= 1 || others <= 0) {
    blend.assign(1, playing);
    weight = 1;
  } else {
    // Scales the others to fill what is left. If they weigh 0.6 and 0.2 and the playing clip goes
    // to 0.5, both are multiplied by 0.5 / 0.8, giving 0.375 and 0.125.
    for (ClipState* state : blend) state->weight *= (1 - weight) / others;
  }
  playing->weight = weight;
}

void ClipPlayer::QueueEvents(const ClipState& state, float from) {
  for (const ClipEvent& event : state.clip->events) {
    // Finds the event's first turn at or after `from`: with `from` 1.7 and progress 0.2 it is due
    // at 2.2. The range includes its start but not its end, so an event on the border of two
    // frames fires once.
    const float due = event.progress + (state.wrap == Wrap::Loop ? std::ceil(from - event.progress) : 0);
    if (from <= due && due < state.NormalizedTime()) Service<DueEvents>().list.push_back({this, &event});
  }
}

// A one-shot stays at 1 after its end. A staggered loop in slot 2 is shifted by 0.236, the
// fraction of 1.236.
float ClipPlayer::Progress(const ClipState& state) const {
  constexpr float kGoldenShare = 0.618034F;  // Spreads any run of numbers evenly around a cycle.
  if (state.wrap == Wrap::Once) return Clamp01(state.NormalizedTime());
  return glm::fract(state.NormalizedTime() + (stagger ? glm::fract(kGoldenShare * static_cast<float>(Id().slot)) : 0));
}

Offset ClipPlayer::Blended(std::size_t target) const {
  const auto evaluate = [&](const ClipState& state) {
    const auto& tracks = state.clip->tracks;
    return target < tracks.size() && tracks[target] ? tracks[target]->Evaluate(Progress(state)) : Offset{};
  };
  if (blend.empty()) return {};
  if (blend.size() == 1) return evaluate(*blend.front());

  Offset sum{kZero, Quat(0, 0, 0, 0), kZero};
  for (const ClipState* state : blend) {
    const Offset offset = evaluate(*state);
    sum.position += offset.position * state->weight;
    // A quaternion and its negative are the same rotation, so each is flipped to the side of the
    // sum; otherwise two similar turns could cancel out. The sum is not of unit length, hence the
    // normalising.
    sum.rotation += offset.rotation * std::copysign(state->weight, glm::dot(sum.rotation, offset.rotation));
    sum.scale += offset.scale * state->weight;
  }
  sum.rotation = glm::normalize(sum.rotation);
  return sum;
}

Mat4 ClipPlayer::OwnMotion(std::size_t bone) const {
  const Offset offset = Blended(boneTargets[bone]);
  const Vec3& pivot = rig->Bones()[bone].pivot;
  // Turns and scales about the pivot, not the origin. With the pivot at height 1 and scale 2, the
  // shift is 1 - 2 = -1, and the pivot lands on 2 - 1 = 1, where it was.
  return Compose(pivot + offset.position - offset.rotation * (offset.scale * pivot), offset.rotation, offset.scale);
}

}  // namespace engine
