/*
 * Runs tweens and delayed calls from one shared pool of states. `Tweener::Start` takes a state and
 * the builder fills in the rest; once a frame `AdvanceTweens` moves the live ones, which call back
 * from `Advance` and `FinishLap`. Ending a tween only marks it, and the state goes back to the
 * pool after the whole pass, so pointers held during callbacks stay valid. A builder points
 * straight at its state, so it should not be kept past the statement that made it.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/Fault.h"
#include "engine/base/Service.h"
#include "engine/scene/Node.h"

namespace engine {

struct TweenState {
  // A tween also dies when its owner or target is gone, which needs no call to `Cancel`; the next
  // `Recycle` collects it.
  bool IsLive() const { return !ended && owner && target; }

  void Advance(float seconds) {
    constexpr double kRoundingError = 1e-5;  // So that a tenth of a second is six frames, not seven.
    // Time stands still here, the delay included. If the gate node itself is destroyed, the tween
    // runs on.
    if (gate && !gate->IsActive()) return;
    elapsed += seconds;
    if (elapsed < 0) return;

    // A duration of zero is done on its first turn, so the division below never sees it.
    const bool lapDone = elapsed >= duration - kRoundingError;
    if (update) {
      const float progress = Eased(ease, lapDone ? 1 : static_cast<float>(elapsed / duration));
      // Returns `to` itself at the end, since the sum could miss it by a rounding error.
      update(progress == 1 ? to : from + (to - from) * progress);
    }
    // `update` may have cancelled the tween or destroyed its owner, and then no callback may
    // follow.
    if (lapDone && IsLive()) FinishLap();
  }

  void FinishLap() {
    // Carries the overshoot into the next lap: 1.02 of 1 second leaves 0.02. The lower bound keeps
    // a lap that was rounded up from reading as a delay; the upper one limits the backlog after a
    // long frame to one lap.
    elapsed = std::clamp<double>(elapsed - duration, 0, duration);
    // The count falls only for finite loops, and a count of 0 still runs once, as the check
    // follows the lap.
    ended = loops != TweenBuilder::kForever && --loops <= 0;
    // Kept apart from `ended`, which `onLap` can also set by cancelling, and a cancelled tween
    // must not complete.
    const bool complete = ended;
    if (onLap) onLap();
    if (complete && onComplete) onComplete();
  }

  TweenId id = kNoTween;
  Tweener::Channel channel = Tweener::Channel::World;
  Ease ease = Ease::Linear;
  bool ended = false;
  int loops = 1;
  float duration = 0;
  double elapsed = 0;  ///< Negative during the delay.
  Ref<const Object> owner;
  Ref<const Object> target;
  Ref<const Node> gate;
  Vec3 from;
  Vec3 to;
  Delegate<void(const Vec3&)> update;
  Callback onLap;
  Callback onComplete;
};

namespace {

/// States never move and are recycled only after the tween phase, so callbacks may start and cancel tweens freely.
struct TweenPool {
  // The deque grows without moving its elements, so the pointers in both lists and in builders
  // stay good.
  void Reserve(std::size_t count) {
    started.reserve(count);
    spare.reserve(count);
    while (storage.size() < count) spare.push_back(&storage.emplace_back());
  }

  TweenState& Take() {
    if (spare.empty()) Reserve(storage.size() * 2 + 1);
    TweenState& state = *started.emplace_back(spare.back());
    spare.pop_back();
    state.id = nextId++;
    return state;
  }

  // The binary search relies on ids that rise as `Take` appends them, and on `Recycle` keeping the
  // order. It also finds ended tweens that are not yet recycled.
  TweenState* Find(TweenId id) const {
    const auto isBefore = [](const TweenState* state, TweenId wanted) { return state->id < wanted; };
    const auto found = std::lower_bound(started.begin(), started.end(), id, isBefore);
    return found != started.end() && (*found)->id == id ? *found : nullptr;
  }

  void Recycle() {
    std::erase_if(started, [this](TweenState* state) {
      if (state->IsLive()) return false;
      *spare.emplace_back(state) = {};
      return true;
    });
  }

  std::deque<TweenState> storage;
  std::vector<TweenState*> started;  ///< In order of id.
  std::vector<TweenState*> spare;
  TweenId nextId = 2;
};

TweenPool& Pool() { return Service<TweenPool>(); }

// The result may lie outside a single turn: from 350 to 10 it aims for 370, so plain interpolation
// goes 20 degrees forward and not 340 back.
Vec3 NearestEuler(const Vec3& from, const Vec3& to) {
  return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
}

}  // namespace

TweenBuilder& TweenBuilder::SetEase(Ease ease) {
  state->ease = ease;
  return *this;
}

TweenBuilder& TweenBuilder::SetDelay(float seconds) {
  // The delay is time below zero, so it comes before the first lap only.
  state->elapsed = -std::max(seconds, 0.0F);
  return *this;
}

TweenBuilder& TweenBuilder::SetLoops(int count) {
  state->loops = count;
  return *this;
}

TweenBuilder& TweenBuilder::On(const Object& target) {
  state->target = target;
  return *this;
}

TweenBuilder& TweenBuilder::PauseWhileInactive(const Node& node) {
  state->gate = node;
  return *this;
}

TweenBuilder& TweenBuilder::OnComplete(Callback callback) {
  state->onComplete = std::move(callback);
  return *this;
}

TweenId TweenBuilder::Id() const { return state->id; }

TweenBuilder Tweener::Delay(const Object& owner, float seconds, Callback callback) const {
  // The callback takes the lap's place, which leaves `OnComplete` free for the caller.
  return Every(owner, seconds, std::move(callback)).SetLoops(1);
}

TweenBuilder Tweener::Every(const Object& owner, float seconds, Callback callback) const {
  TweenBuilder tween = Start(owner, kZero, kZero, seconds, nullptr).SetLoops(TweenBuilder::kForever);
  // `Start` has just appended this tween, so it is the last one. No other may be started in
  // between.
  Pool().started.back()->onLap = std::move(callback);
  return tween;
}

TweenBuilder Tweener::Move(const Object& owner, Node& node, const Vec3& to, float seconds) const {
  // The lambda holds a bare reference to the node; `On(node)` makes that sound, because the tween
  // ends with its target.
  return Value(owner, node.Position(), to, seconds, [&node](const Vec3& at) { node.SetPosition(at); }).On(node);
}

TweenBuilder Tweener::MoveLocal(const Object& owner, Node& node, const Vec3& to, float seconds) const {
  const auto place = [&node](const Vec3& at) { node.SetLocalPosition(at); };
  return Value(owner, node.LocalPosition(), to, seconds, place).On(node);
}

TweenBuilder Tweener::MoveLocalY(const Object& owner, Node& node, float to, float seconds) const {
  // Reads the other two coordinates afresh each time, so that something else can move the node
  // along them meanwhile.
  const auto place = [&node](float y) { node.SetLocalPosition({node.LocalPosition().x, y, node.LocalPosition().z}); };
  return Value(owner, node.LocalPosition().y, to, seconds, place).On(node);
}

TweenBuilder Tweener::MoveLocalZ(const Object& owner, Node& node, float to, float seconds) const {
  const auto place = [&node](float z) { node.SetLocalPosition({node.LocalPosition().x, node.LocalPosition().y, z}); };
  return Value(owner, node.LocalPosition().z, to, seconds, place).On(node);
}

TweenBuilder Tweener::Rotate(const Object& owner, Node& node, const Vec3& euler, float seconds) const {
  const Vec3 from = node.Euler();
  const auto turn = [&node](const Vec3& angles) { node.SetEuler(angles); };
  return Value(owner, from, NearestEuler(from, euler), seconds, turn).On(node);
}

TweenBuilder Tweener::RotateLocal(const Object& owner, Node& node, const Vec3& euler, float seconds) const {
  const Vec3 from = node.LocalEuler();
  const auto turn = [&node](const Vec3& angles) { node.SetLocalEuler(angles); };
  return Value(owner, from, NearestEuler(from, euler), seconds, turn).On(node);
}

TweenBuilder Tweener::Spin(const Object& owner, Node& node, const Vec3& axis, float degrees, float seconds) const {
  // Turns from the captured start each time, so no error builds up, and 720 degrees really makes
  // two turns.
  const auto turn = [&node, from = node.LocalRotation(), axis](float angle) {
    node.SetLocalRotation(from * AngleAxis(angle, axis));
  };
  return Value(owner, 0.0F, degrees, seconds, turn).On(node);
}

void Tweener::Cancel(TweenId id) const {
  // Only marks the state, as this may be called from a callback while `AdvanceTweens` walks the
  // list.
  if (TweenState* state = Pool().Find(id)) state->ended = true;
}

void Tweener::Disarm(TweenId& id) const { Cancel(std::exchange(id, kNoTween)); }

void Tweener::CancelOn(const Object& target) const {
  for (TweenState* state : Pool().started) {
    if (state->channel == channel && state->target.Id() == target.Id()) state->ended = true;
  }
}

bool Tweener::IsRunning(TweenId id) const {
  const TweenState* state = Pool().Find(id);
  return state && state->IsLive();
}

TweenBuilder Tweener::Start(const Object& owner, const Vec3& from, const Vec3& to, float seconds,
                            Delegate<void(const Vec3&)> update) const {
  TweenState& state = Pool().Take();
  state.channel = channel;
  state.ease = defaultEase;
  state.duration = std::max(0.0F, seconds);
  // The owner stands in as target until `On` names another.
  state.owner = state.target = owner;
  state.from = from;
  state.to = to;
  state.update = std::move(update);
  return TweenBuilder(state);
}

void ReserveTweens(int count) { Pool().Reserve(static_cast<std::size_t>(count)); }

int LiveTweenCount() {
  const std::vector<TweenState*>& started = Pool().started;
  return static_cast<int>(
      std::count_if(started.begin(), started.end(), [](const auto* each) { return each->IsLive(); }));
}

void AdvanceTweens(float seconds) {
  TweenPool& pool = Pool();
  // The count is fixed first, so tweens started by callbacks wait for the next phase. Those can
  // make the list reallocate, hence an index and not an iterator.
  for (std::size_t i = 0, count = pool.started.size(); i < count; ++i) {
    TweenState& state = *pool.started[i];
    if (state.IsLive()) Guarded([&] { state.Advance(seconds); });
  }
  pool.Recycle();
}

}  // namespace engine
