#pragma once

// The engine's everyday names, which the game uses unqualified.

#include <any>

#include "engine/animation/Tween.h"
#include "engine/base/Color.h"
#include "engine/base/GameClock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace game {

// NOLINTBEGIN(misc-unused-using-decls)
using engine::Actions, engine::Collider, engine::Component, engine::Fields, engine::Inactive, engine::Node;
using engine::Callback, engine::Delegate, engine::Handler, engine::Object, engine::Ref, engine::Service, engine::Signal;
using engine::Ease, engine::kNoTween, engine::PanelTween, engine::Tween, engine::TweenId, engine::WidgetTween;
using engine::Fault, engine::LogError, engine::LogInfo, engine::LogWarning;
using engine::kFixedStep, engine::Random, engine::Routine, engine::Time, engine::Wait;

using engine::AngleAxis, engine::Bearing, engine::FromEuler, engine::LookRotation, engine::Normalized, engine::Slerp;
using engine::Clamp01, engine::Degrees, engine::InverseLerp, engine::Lerp, engine::LerpAngle, engine::Radians;
using engine::ClampLength, engine::Distance, engine::Dot, engine::Flat, engine::Length, engine::MoveTowards;
using engine::Color, engine::Quat, engine::Vec2, engine::Vec3;
using engine::kForward, engine::kNoRotation, engine::kOne, engine::kRight, engine::kUp, engine::kZero;
using engine::Yaw;
// NOLINTEND(misc-unused-using-decls)

/// What an event or a window message carries; the id says which type, if any.
using Payload = std::any;

/// A flag as the log spells it.
constexpr const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace game
