#pragma once

#include "core/Basics.h"
#include "core/routines/CoroutineManager.h"

namespace engine {
class Camera;
class Widget;
}  // namespace engine

namespace game {

/// Returns whether it wants to be called again.
using RepeatCallAction = Delegate<bool()>;

/// The game's own kinds of tween. As with the engine's, `owner` is what the callbacks capture, and the tween ends with
/// it. One that takes a node or widget is on that object, for `Tween().CancelOn`. Completions may be empty.
namespace TweenExt {

// Values and timers.

/// A value tween that reports only about every `timeInterval` seconds, and at its first and last update.
TweenId Value(const Object& owner, float from, float to, float time, float timeInterval,
              Delegate<void(float)> callOnUpdate, Callback CompCallBack = nullptr);
TweenId ValueV3(const Object& owner, const Vec3& from, const Vec3& to, float time, float timeInterval,
                Delegate<void(const Vec3&)> callOnUpdate, Callback CompCallBack = nullptr);

/// A delay of more than 10 seconds ends by the wall clock, in whole seconds, so time away from the game counts.
TweenId delayedCall(const Object& owner, const Object* obj, float delayTime, Callback callback);

/// Calls every `timeInterval` seconds until the answer is false; with `firstCall`, also before it returns.
TweenId LoopCall(const Object& owner, const Object& obj, float timeInterval, RepeatCallAction onUpdate, bool firstCall);
TweenId RepeatCall(const Object& owner, const Object& obj, float timeInterval, RepeatCallAction callOnUpdate,
                   bool firstCall);

/// Calls `callCount` times in all.
TweenId RepeatCall(const Object& owner, const Object& obj, float interval, int callCount, Callback call,
                   bool firstCall);

/// Calls at the end of this frame for a count of 1, of the next for 2, and at once for 0.
CoroutineId WaitForFrameCall(const Object& owner, int frameCount, Callback call);
CoroutineId WaitForNextFrameCall(const Object& owner, Callback call);
void CancelWaitForNextFrameCall(CoroutineId id);

/// Hands the node back to `ResHelper` after a time.
TweenId DelayDestory(float time, Node* obj, bool isCache);

// Widgets. Points are in the space of the widget's parent, and speeds in design units a second.

TweenId MoveUiObj(const Object& owner, engine::Widget& obj, const Vec2& from, const Vec2& to, float time, Ease easeTyp,
                  Callback cmp);

/// Flies along a random arc. `timeAction` is told the duration before anything moves.
TweenId MoveUiBezier(const Object& owner, engine::Widget& gobj, const Vec2& uiPos, float xSpeed, Ease easeType,
                     Callback onCmp, const Delegate<void(float)>& timeAction = nullptr);

/// Flies along a random S.
TweenId MoveUiThreeBezier(const Object& owner, engine::Widget* gobj, const Vec2& targetPos, float xSpeed,
                          Callback onCmp);

/// Closes on another widget at a steady speed.
TweenId MoveToUiObject(engine::Widget* gobj, Ref<engine::Widget> toObj, float speed);

/// Closes on another widget; when that one runs off, hangs back for `delayTime` and then sprints.
TweenId MoveToWorker(const Object& owner, engine::Widget& target, Ref<engine::Widget> toTrans, float speed,
                     float delayTime, Callback onCmp);

// Nodes.

/// Reports 0 to 1, stopping early when `ts` is gone or `cancleAction` says so. `onCmp` runs once, either way.
TweenId MoveBody(const Object& owner, Ref<Node> ts, float time, Delegate<void(float)> onUpdate,
                 Delegate<bool()> cancleAction, Callback onCmp, Ease ease);

/// Takes on the position, rotation and size of `to`, following it if it moves meanwhile.
TweenId TransPosRotScale(Node& target, Ref<Node> to, float time);

/// Turns for ever, by `speed` degrees a second.
TweenId AlwaysRotateY(Node& target, float speed);

/// `dir` is in the node's own space.
TweenId MoveWithDir(Node& target, const Vec3& dir, float speed, float time);

/// The same, handing the node back to `ResHelper` when it leaves the screen by the top or a side, or time runs out.
TweenId MoveWithDirAutoDestoryWhenOutScreen(Node& target, Ref<engine::Camera> camera, const Vec3& dir, float speed,
                                            float timeOut, bool isDestoryCache);

/// Covers the share `speed` of what is left each frame.
TweenId MoveToTrans(const Object& owner, Node& target, Ref<Node> toTrans, float speed, Callback onCmp);

/// Closes on another node at `speed` units a second.
TweenId MoveToTransform(Node& target, Ref<Node> targetTrans, float speed);

/// Flies, nose first, along an arc that rises by `yParam` times its span.
TweenId MoveWithBezier(const Object& owner, Node& gobj, const Vec3& targetPos, float xSpeed, float yParam,
                       Callback onCmp);

/// The same along an arc with two random bends.
TweenId MoveWithThreeBezier(const Object& owner, Node* gobj, const Vec3& targetPos, float xSpeed, float yParam,
                            Callback onCmp);

/// Two such arcs, by way of a random point.
void MoveWithcurve(const Object& owner, Node* gobj, const Vec3& targetPos, float xSpeed, float yParam, Callback onCmp);

}  // namespace TweenExt
}  // namespace game
