/*
 * Builds timed motion and delayed calls on top of the tween service. Flights of a fixed time go
 * through Fly and Bezier, while chases and repeats go through RepeatWhile, which ticks until its
 * step returns false. A moving goal is kept as a Ref and tested on each step, since it may be gone
 * by then. Functions that start a tween hand back its id, except MoveWithcurve, which chains two.
 */
#include "core/extensions/TweenExt.h"

#include <array>
#include <memory>
#include <memory_resource>

#include "engine/base/WallClock.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/widgets/Group.h"
#include "resources/pools/ResHelper.h"

namespace game::TweenExt {
namespace {

using engine::TweenBuilder;
using engine::Widget;

constexpr float kEndTolerance = 0.0001F;
constexpr float kLongestGameTimeDelay = 10;
constexpr float kShortestFlight = 0.1F;
constexpr float kArrivalDistance = 0.01F;
constexpr float kEveryFrame = 0;

/// Holds what a tween's callback cannot carry itself, in recycled memory: every strike starts some of these tweens.
template <class T>
std::shared_ptr<T> Hold(T value) {
  // Each T has a pool of its own, which is not locked, so holds and their last releases must stay
  // on one thread.
  static std::pmr::unsynchronized_pool_resource pool;
  return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&pool), std::move(value));
}

/// Repeats `step` until it returns false.
TweenId RepeatWhile(const Object& owner, const Object& target, float interval, RepeatCallAction step) {
  // The tick must cancel a tween whose id is known only after Every returns, so both share a cell
  // that is filled in then. The step is shared too, so copies of the tick work on one state.
  const auto id = Hold(kNoTween);
  const auto tick = [id, step = Hold(std::move(step))] {
    if (!(*step)()) Tween().Cancel(*id);
  };
  return *id = Tween().Every(owner, interval, tick).On(target);
}

void CallIfAny(const Callback& callback) {
  if (callback) callback();
}

double WholeWallSeconds() { return std::floor(engine::DateTime::Now().UnixSeconds()); }

Routine CallAfterFrames(int frameCount, Callback call) {
  for (; frameCount > 0; --frameCount) co_await Wait::EndOfFrame();
  call();
}

// Never below a tenth of a second: a distance of 5 at speed 100 would take 0.05 and is raised to
// 0.1.
float FlightTime(float distance, float speed) { return std::max(kShortestFlight, distance / speed); }

/// A share of the way, from a whole number of hundredths.
float RandomShare(int low, int high) { return static_cast<float>(Random().Range(low, high)) / 100; }

/// The point at `t` of the Bezier curve with these control points.
template <class Point, std::size_t N>
Point Bezier(std::array<Point, N> points, float t) {
  // Each pass replaces neighbours by the point at t between them, until one is left: 0, 10, 0 at
  // 0.5 become 5, 5 and then 5. Going upwards, points[i + 1] still holds the value of the last
  // pass when it is read.
  for (std::size_t count = N - 1; count > 0; --count) {
    for (std::size_t i = 0; i < count; ++i) points[i] += (points[i + 1] - points[i]) * t;
  }
  return points[0];
}

template <std::size_t N>
TweenBuilder Fly(const Object& owner, Widget& widget, const std::array<Vec2, N>& curve, float time, Callback onCmp) {
  const auto place = [&widget, curve](float t) { widget.SetPosition(Bezier(curve, t)); };
  return Tween().Value(owner, 0, 1, time, place).On(widget).OnComplete(std::move(onCmp));
}

template <std::size_t N>
TweenId Fly(const Object& owner, Node& node, const std::array<Vec3, N>& curve, float time, Callback onCmp) {
  const auto place = [&node, curve](float t) {
    const Vec3 next = Bezier(curve, t);
    // The node faces its next position before it moves there; with no distance there is no
    // direction to look in, so it keeps its facing.
    if (next != node.Position()) node.LookAt(next);
    node.SetPosition(next);
  };
  return Tween().Value(owner, 0, 1, time, place).On(node).OnComplete(std::move(onCmp));
}

/// Where the origin of `other` is, in the space that `widget` is placed in.
Vec2 OriginSeenFrom(const Widget& widget, const Widget& other) {
  const Vec2 onStage = other.PointToStage({0, 0});
  return widget.Parent() ? widget.Parent()->PointFromStage(onStage) : onStage;
}

/// The pace of `MoveToWorker`.
struct Pursuit {
  static constexpr float kCaughtDistance = 1;
  static constexpr float kLostDistance = 300;
  static constexpr float kTouchingDistance = 0.1F;
  static constexpr float kSlowest = 10;
  static constexpr float kSlowingPerFrame = 0.005F;
  static constexpr float kSprintStart = 0.2F;
  static constexpr float kSprintGainPerFrame = 0.8F;

  // Keeps the given speed until the quarry has moved more than 1 from where it was first seen,
  // which then holds for good. From there on a speed above 10 drops a little per call, and once
  // patience runs out, or the gap is at most 0.1 or above 300, a sprint begins, adding 0.2, then
  // 1.0, then 1.8. These steps are per call, not per second, so the frame rate matters.
  float NextSpeed(const Vec2& quarry, float distance) {
    if (!quarryStart) quarryStart = quarry;
    hasRunOff = hasRunOff || Distance(quarry, *quarryStart) > kCaughtDistance;
    if (!hasRunOff) return speed;
    if (speed > kSlowest) speed -= kSlowingPerFrame;
    patience -= Time().Delta();
    if (sprint > 0) {
      sprint += kSprintGainPerFrame;
    } else if (patience <= 0 || distance <= kTouchingDistance || distance > kLostDistance) {
      sprint = kSprintStart;
    }
    return speed + sprint;
  }

  float speed;
  float patience;
  float sprint = 0;
  bool hasRunOff = false;
  std::optional<Vec2> quarryStart = {};
};

// The direction is in the node's own space and its length is ignored, so a node that turns on the
// way follows a curve; speed is in units per second.
void StepAlong(Node& node, const Vec3& dir, float speed) {
  node.SetPosition(node.Position() + node.DirectionToWorld(Normalized(dir)) * (speed * Time().Delta()));
}

bool HasLeftScreen(const engine::Camera& camera, const Vec3& point) {
  const Vec2 at = camera.WorldToScreen(point);
  const Vec2 size = engine::TheScreen().Size();
  return at.x < 0 || at.x > size.x || at.y > size.y;
}

}  // namespace

TweenId Value(const Object& owner, float from, float to, float time, float timeInterval,
              Delegate<void(float)> callOnUpdate, Callback CompCallBack) {
  // The least change between two reports: from 0 to 100 in 2 seconds with an interval of 0.1, that
  // is 5. A time of 0 gives 0, so nothing is held back.
  const float step = time > 0 ? std::abs((to - from) * timeInterval / time) : 0;
  const auto throttled = [=, report = Hold(std::move(callOnUpdate)),
                          last = std::optional<float>()](float value) mutable {
    // The first value passes because last is empty, and one at the end passes however small its
    // step, so the final value is reported.
    if (last && std::abs(value - *last) < step && std::abs(value - to) > kEndTolerance) return;
    last = value;
    if (*report) (*report)(value);
  };
  return Tween().Value(owner, from, to, time, throttled).OnComplete(std::move(CompCallBack));
}

TweenId ValueV3(const Object& owner, const Vec3& from, const Vec3& to, float time, float timeInterval,
                Delegate<void(const Vec3&)> callOnUpdate, Callback CompCallBack) {
  const auto along = [from, to, report = std::move(callOnUpdate)](float share) {
    if (report) report(Lerp(from, to, share));
  };
  return Value(owner, 0, 1, time, timeInterval, along, std::move(CompCallBack));
}

TweenId delayedCall(const Object& owner, const Object* obj, float delayTime, Callback callback) {
  const Object& target = obj ? *obj : owner;
  if (delayTime <= kLongestGameTimeDelay) return Tween().Delay(owner, delayTime, std::move(callback)).On(target);

  // Game time may run ahead of the wall clock, so it ticks for as long as it takes.
  const double endTime = WholeWallSeconds() + std::trunc(delayTime);
  // Compares whole seconds: a delay of 12.7 asked for at 100.9 ends at 100 + 12 = 112, and the
  // check comes once per second of game time.
  return RepeatWhile(owner, target, 1, [endTime, callback = std::move(callback)] {
    if (WholeWallSeconds() < endTime) return true;
    engine::Guarded(callback);
    return false;
  });
}

TweenId LoopCall(const Object& owner, const Object& obj, float timeInterval, RepeatCallAction onUpdate,
                 bool firstCall) {
  if (!onUpdate) return kNoTween;
  // Shared, because the call at once and the later ones must see the same captured state.
  const auto step = [shared = Hold(std::move(onUpdate))] { return (*shared)(); };
  const TweenId id = RepeatWhile(owner, obj, timeInterval, step);
  // The call at once comes after the tween is made, so that a step which is already finished has
  // an id to cancel; that id is still returned.
  if (firstCall && !step()) Tween().Cancel(id);
  return id;
}

TweenId RepeatCall(const Object& owner, const Object& obj, float timeInterval, RepeatCallAction callOnUpdate,
                   bool firstCall) {
  return LoopCall(owner, obj, timeInterval, std::move(callOnUpdate), firstCall);
}

TweenId RepeatCall(const Object& owner, const Object& obj, float interval, int callCount, Callback call,
                   bool firstCall) {
  if (callCount <= 0) return kNoTween;
  // The call at once counts too: with 3 and firstCall, one runs now and two later. The third
  // brings the count to 0, and the false ends the loop.
  const auto counted = [callCount, call = std::move(call)]() mutable {
    call();
    return --callCount > 0;
  };
  return LoopCall(owner, obj, interval, counted, firstCall);
}

CoroutineId WaitForFrameCall(const Object& owner, int frameCount, Callback call) {
  if (!call) return kNoCoroutine;
  return CoroutineManager::Singleton().AddCoroutine(owner, CallAfterFrames(frameCount, std::move(call)));
}

CoroutineId WaitForNextFrameCall(const Object& owner, Callback call) {
  return WaitForFrameCall(owner, 1, std::move(call));
}

void CancelWaitForNextFrameCall(CoroutineId id) { CoroutineManager::Singleton().RemoveCoroutine(id); }

TweenId DelayDestory(float time, Node* obj, bool isCache) {
  if (!obj) return kNoTween;
  return Tween().Delay(*obj, time, [obj, isCache] { ResHelper::DestroyNodeNoRef(obj, isCache); });
}

TweenId MoveUiObj(const Object& owner, Widget& obj, const Vec2& from, const Vec2& to, float time, Ease easeTyp,
                  Callback cmp) {
  return Fly(owner, obj, std::array{from, to}, time, std::move(cmp)).SetEase(easeTyp);
}

TweenId MoveUiBezier(const Object& owner, Widget& gobj, const Vec2& uiPos, float xSpeed, Ease easeType, Callback onCmp,
                     const Delegate<void(float)>& timeAction) {
  constexpr float kSway = 200;
  const Vec2 start = gobj.Position();
  const float time = FlightTime(Distance(start, uiPos), xSpeed);
  if (timeAction) timeAction(time);

  // Halving the share puts the bend roughly 20 to 35 percent of the way along, before the sideways
  // sway.
  Vec2 bend = Lerp(start, uiPos, RandomShare(40, 70) / 2);
  bend.x += Random().Range(-kSway, kSway);
  return Fly(owner, gobj, std::array{start, bend, uiPos}, time, std::move(onCmp)).SetEase(easeType);
}

TweenId MoveUiThreeBezier(const Object& owner, Widget* gobj, const Vec2& targetPos, float xSpeed, Callback onCmp) {
  constexpr int kLeastSway = 500;
  constexpr int kMostSway = 800;
  if (!gobj) {
    LogError("MoveUiThreeBezier: there is no widget to move");
    return kNoTween;
  }
  const Vec2 start = gobj->Position();
  const auto bend = [&](float share, float side) {
    const auto sway = static_cast<float>(Random().Range(kLeastSway, kMostSway));
    return Vec2(targetPos.x + side * sway, Lerp(start.y, targetPos.y, share));
  };
  // The first bend lies on the start's side of the target and the second on the other, which makes
  // an S: from x 100 to 400, the bends fall within -400 to -100 and 900 to 1200.
  const float side = start.x < targetPos.x ? -1 : 1;
  const std::array curve{start, bend(RandomShare(20, 40), side), bend(RandomShare(50, 90), -side), targetPos};
  return Fly(owner, *gobj, curve, FlightTime(Distance(start, targetPos), xSpeed), std::move(onCmp));
}

TweenId MoveToUiObject(Widget* gobj, Ref<Widget> toObj, float speed) {
  if (!gobj) return kNoTween;
  return RepeatWhile(*gobj, *gobj, kEveryFrame, [gobj, toObj, speed] {
    if (!toObj) return false;
    const Vec2 goal = OriginSeenFrom(*gobj, *toObj);
    gobj->SetPosition(MoveTowards(gobj->Position(), goal, speed * Time().Delta()));
    return Distance(gobj->Position(), goal) > kArrivalDistance;
  });
}

TweenId MoveToWorker(const Object& owner, Widget& target, Ref<Widget> toTrans, float speed, float delayTime,
                     Callback onCmp) {
  // onCmp runs both on a catch, within 1 of the goal, and when the goal is gone.
  const auto chase = [&target, toTrans, pursuit = Pursuit{speed, delayTime}, onCmp = std::move(onCmp)]() mutable {
    if (toTrans) {
      const Vec2 goal = OriginSeenFrom(target, *toTrans);
      const float pace = pursuit.NextSpeed(goal, Distance(target.Position(), goal));
      target.SetPosition(MoveTowards(target.Position(), goal, pace * Time().Delta()));
      if (Distance(target.Position(), goal) > Pursuit::kCaughtDistance) return true;
    } else {
      LogError("ToTrans can be null");
    }
    CallIfAny(onCmp);
    return false;
  };
  return RepeatWhile(owner, target, kEveryFrame, chase);
}

TweenId MoveBody(const Object& owner, Ref<Node> ts, float time, Delegate<void(float)> onUpdate,
                 Delegate<bool()> cancleAction, Callback onCmp, Ease ease) {
  const auto id = Hold(kNoTween);
  // Both ways out reach onCmp: here when ts is gone or stops returns true, and through OnComplete
  // after a full run. This copy must be made before the move below.
  const auto update = [id, ts, report = std::move(onUpdate), stops = std::move(cancleAction), onCmp](float value) {
    if (ts && !(stops && stops())) return report(value);
    Tween().Cancel(*id);
    CallIfAny(onCmp);
  };
  return *id = Tween().Value(owner, 0, 1, time, update).SetEase(ease).OnComplete(std::move(onCmp));
}

TweenId TransPosRotScale(Node& target, Ref<Node> to, float time) {
  // The start is fixed here, but the goal is read at each step, so a moving one is followed; at 1
  // its values are copied exactly, without rounding from the blend.
  const auto blend = [&target, to, position = target.Position(), rotation = target.Rotation(),
                      scale = target.LocalScale()](float t) {
    if (!to) return;
    target.SetPosition(t < 1 ? Lerp(position, to->Position(), t) : to->Position());
    target.SetRotation(t < 1 ? Slerp(rotation, to->Rotation(), t) : to->Rotation());
    target.SetLocalScale(t < 1 ? Lerp(scale, to->Scale(), t) : to->Scale());
  };
  return Tween().Value(target, 0, 1, time, blend);
}

TweenId AlwaysRotateY(Node& target, float speed) {
  return Tween().Every(target, kEveryFrame, [&target, speed] {
    target.SetLocalRotation(glm::normalize(Yaw(speed * Time().Delta()) * target.LocalRotation()));
  });
}

TweenId MoveWithDir(Node& target, const Vec3& dir, float speed, float time) {
  return Tween().Value(target, 0, 1, time, [&target, dir, speed](float /*share*/) { StepAlong(target, dir, speed); });
}

TweenId MoveWithDirAutoDestoryWhenOutScreen(Node& target, Ref<engine::Camera> camera, const Vec3& dir, float speed,
                                            float timeOut, bool isDestoryCache) {
  return Tween().Value(target, 0, 1, timeOut, [&target, camera, dir, speed, isDestoryCache](float share) {
    StepAlong(target, dir, speed);
    if (share < 1 && camera && !HasLeftScreen(*camera, target.Position())) return;
    // Tweens on the node are dropped before it is handed over, so none goes on moving it.
    Tween().CancelOn(target);
    ResHelper::DestroyNodeNoRef(&target, isDestoryCache);
  });
}

TweenId MoveToTrans(const Object& owner, Node& target, Ref<Node> toTrans, float speed, Callback onCmp) {
  return RepeatWhile(owner, target, kEveryFrame, [&target, toTrans, speed, onCmp = std::move(onCmp)] {
    // Here speed is a share of the remaining gap per frame, not units per second: at 0.1 a gap of
    // 10 shrinks to 9, then 8.1.
    if (toTrans) target.SetPosition(Lerp(target.Position(), toTrans->Position(), speed));
    if (toTrans && Distance(target.Position(), toTrans->Position()) > kArrivalDistance) return true;
    CallIfAny(onCmp);
    return false;
  });
}

TweenId MoveToTransform(Node& target, Ref<Node> targetTrans, float speed) {
  // Takes speed in units per second, so it nears at an even pace, unlike MoveToTrans, and ends
  // without a callback.
  return RepeatWhile(target, target, kEveryFrame, [&target, targetTrans, speed] {
    if (!targetTrans) return false;
    target.SetPosition(MoveTowards(target.Position(), targetTrans->Position(), speed * Time().Delta()));
    return Distance(target.Position(), targetTrans->Position()) > kArrivalDistance;
  });
}

TweenId MoveWithBezier(const Object& owner, Node& gobj, const Vec3& targetPos, float xSpeed, float yParam,
                       Callback onCmp) {
  const Vec3 start = gobj.Position();
  const float span = Distance(start, targetPos);
  // A curve with one bend rises half as high as its bend, hence the 2: a span of 10 and a yParam
  // of 0.3 put the bend 6 up and the middle of the path 3 above the line.
  const Vec3 bend = Lerp(start, targetPos, 0.5F) + kUp * (2 * yParam * span);
  return Fly(owner, gobj, std::array{start, bend, targetPos}, FlightTime(span, xSpeed), std::move(onCmp));
}

TweenId MoveWithThreeBezier(const Object& owner, Node* gobj, const Vec3& targetPos, float xSpeed, float yParam,
                            Callback onCmp) {
  constexpr float kRisePerSecond = 13;
  constexpr float kSwayPerSecond = 11;
  if (!gobj) return kNoTween;
  const Vec3 start = gobj->Position();
  const float span = Distance(start, targetPos);
  const float time = FlightTime(span, xSpeed);
  const auto bend = [&](float share) {
    // Scaled by the flight time below, so longer flights stray further: 2 seconds allow 22 to
    // either side and 26 up.
    const Vec3 wander{Random().Range(-kSwayPerSecond, kSwayPerSecond), Random().Range(0.0F, kRisePerSecond), 0};
    return Lerp(start, targetPos, share) + kUp * (yParam * span) + wander * time;
  };
  return Fly(owner, *gobj, std::array{start, bend(1.0F / 3), bend(2.0F / 3), targetPos}, time, std::move(onCmp));
}

void MoveWithcurve(const Object& owner, Node* gobj, const Vec3& targetPos, float xSpeed, float yParam, Callback onCmp) {
  if (!gobj) return;
  const float span = Distance(gobj->Position(), targetPos);
  const Vec3 byWayOf{Random().Range(-0.2F * span, 0.2F * span), Random().Range(1.0F, 0.3F * span),
                     Lerp(gobj->Position().z, targetPos.z, 0.5F)};
  // The second leg starts from the first one's completion, so owner, captured by reference, must
  // live until then, and onCmp waits for the last leg.
  MoveWithThreeBezier(owner, gobj, byWayOf, xSpeed, yParam, [=, &owner, onCmp = std::move(onCmp)] {
    MoveWithThreeBezier(owner, gobj, targetPos, xSpeed, yParam, onCmp);
  });
}

}  // namespace game::TweenExt
