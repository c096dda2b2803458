/*
 * Declares the tool's fields by name, so that content can set them, and reads the "tuning" setting
 * over them on waking. Do then answers whether a given switch value counts as on.
 */
#include "core/DebugTool.h"

#include <cmath>

#include "core/TextParsing.h"
#include "engine/content/Assets.h"
#include "engine/host/Settings.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

const engine::ComponentClass<DebugTool> kClass("DebugTool");

/// A turn rate that is infinite or not a number leaves the figure nowhere. Other texts that are no number count as 0.
void AddTurnText(Fields& fields, std::string_view name, std::string& field) {
  // If the field is absent, its default text stays.
  const std::optional<engine::Content> value = fields.Take(name);
  if (!value) return;
  engine::Read(*value, field);
  // ParseNumber accepts "inf" and "nan", so these reach the check and fail. "fast" gives no number
  // and passes.
  const std::optional<double> number = ParseNumber<double>(field);
  if (number && !std::isfinite(*number)) value->Fail("expected a finite number");
}

}  // namespace

void DebugTool::DeclareFields(Fields& fields) {
  fields.Add("UseOldUnlockWeapon", UseOldUnlockWeapon);
  fields.Add("IsDebug", IsDebug);
  fields.Add("IsUnlockAllWeapon", IsUnlockAllWeapon);
  fields.Add("testRewardId", testRewardId);
  fields.Add("Diamond", Diamond);
  fields.Add("weaponId", weaponId);
  fields.Add("skinId", skinId);
  fields.Add("motionId", motionId);
  fields.Add("golfFlyCount", golfFlyCount);
  fields.Add("maxEnemyCount", maxEnemyCount);
  fields.Add("fallDownSpeed", fallDownSpeed);
  AddTurnText(fields, "turnMin", turnMin);
  AddTurnText(fields, "turnMax", turnMax);
  AddTurnText(fields, "turnAccelerate", turnAccelerate);
}

void DebugTool::OnWake() {
  Singleton = this;
  try {
    // This goes through DeclareFields again, so the setting obeys the same checks as the scene. A
    // bad value ends in a FatalError with the same text.
    if (const auto& tuning = Service<engine::Settings>().tuning) engine::Read(*tuning, *this);
  } catch (const engine::ContentError& error) {
    throw engine::FatalError(error.what());
  }
}

std::optional<std::string> DebugTool::GetBuildPara(std::string_view key) {
  return engine::BuiltIn().ReadFile(fmt::format("BuildPara/{}.txt", key));
}

bool DebugTool::Do(const std::any& value) const {
  if (IsDebug) return false;
  // any_cast on a pointer gives null for another type and does not throw. The type must match
  // exactly: with `IsDebug` off, 1.0 is on, but the int 1 is off.
  if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
  const auto* number = std::any_cast<double>(&value);
  return number && *number > 0;
}

}  // namespace game
