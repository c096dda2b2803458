#pragma once

#include <string_view>

#include "core/Basics.h"
#include "engine/animation/ClipPlayer.h"

/// Ways to play clips on a player that may be missing, or may lack the clip.
namespace game::AnimationExtension {

/// Cross-fades to the clip unless it is playing already.
void PlayAnim(engine::ClipPlayer* anim, std::string_view name, float fade, bool isRewind, float speed);

/// The same, calling `action` `endFade` seconds before the clip ends, or before `loopDelay` for a looping one.
TweenId PlayAnim(engine::ClipPlayer* anim, std::string_view name, const Handler<>& action, float loopDelay,
                 float endFade, float fade, bool isRewind, float speed);

/// Switches to the clip at once, part of the way through.
void PlayAnim(engine::ClipPlayer* anim, std::string_view name, float speed, float normalizedTime);

void SetMode(engine::ClipPlayer* anim, std::string_view name, engine::Wrap mode);

/// Seconds; 0 without the clip.
float GetAnimlength(const engine::ClipPlayer* anim, std::string_view name);

/// Holds the pose that the clip has part of the way through.
void SetNormalizedTime(engine::ClipPlayer* anim, std::string_view name, float normalizedTime);

void SetCurAniSpeed(engine::ClipPlayer* anim, float speed);

}  // namespace game::AnimationExtension
