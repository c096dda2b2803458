/*
 * Looks clips up through StateOf, whose null for a missing player or an unknown clip turns a call
 * into a no-op or a length of 0; the timed PlayAnim still schedules its action when just the clip
 * is missing.
 */
#include "core/extensions/AnimationExtension.h"

namespace game::AnimationExtension {
namespace {

using engine::ClipPlayer;
using engine::ClipState;

constexpr float kShortestLoopDelay = 0.01F;
constexpr float kMissingClipLength = 1;

ClipState* StateOf(const ClipPlayer* anim, std::string_view name) { return anim ? anim->Find(name) : nullptr; }

}  // namespace

void PlayAnim(ClipPlayer* anim, std::string_view name, float fade, bool isRewind, float speed) {
  ClipState* state = StateOf(anim, name);
  if (!state) return;
  if (isRewind) anim->Rewind();
  if (!anim->IsPlaying(name)) anim->CrossFade(name, fade);
  // Set even when the clip was already playing, so a repeated call can change the pace without a
  // new fade.
  state->speed = speed;
}

TweenId PlayAnim(ClipPlayer* anim, std::string_view name, const Handler<>& action, float loopDelay, float endFade,
                 float fade, bool isRewind, float speed) {
  PlayAnim(anim, name, fade, isRewind, speed);
  if (!anim || !action) return kNoTween;

  // Stands in when the player lacks the clip: with an endFade of 0.2 the action then runs after
  // 0.8 seconds.
  float left = kMissingClipLength;
  if (const ClipState* state = anim->Find(name)) {
    const bool endsByDelay = state->wrap == engine::Wrap::Loop && loopDelay > kShortestLoopDelay;
    left = (endsByDelay ? loopDelay : state->Length()) - state->NormalizedTime();
  }
  return Tween().Delay(*anim, left - endFade, action);
}

void PlayAnim(ClipPlayer* anim, std::string_view name, float speed, float normalizedTime) {
  ClipState* state = StateOf(anim, name);
  if (!state) return;
  anim->Play(name);
  state->SetNormalizedTime(normalizedTime);
  state->speed = speed;
}

void SetMode(ClipPlayer* anim, std::string_view name, engine::Wrap mode) {
  if (ClipState* state = StateOf(anim, name)) state->wrap = mode;
}

float GetAnimlength(const ClipPlayer* anim, std::string_view name) {
  const ClipState* state = StateOf(anim, name);
  return state ? state->Length() : 0;
}

void SetNormalizedTime(ClipPlayer* anim, std::string_view name, float normalizedTime) {
  const ClipState* state = StateOf(anim, name);
  if (!state) return;
  PlayAnim(anim, name, state->speed, normalizedTime);
  // The pose must be applied between setting the time and stopping, because Stop ends the playback
  // that it is taken from.
  anim->Sample();
  LogError("is stop:{}", name);
  anim->Stop();
}

void SetCurAniSpeed(ClipPlayer* anim, float speed) {
  if (anim && anim->Playing()) anim->Playing()->speed = speed;
}

}  // namespace game::AnimationExtension
