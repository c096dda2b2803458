#include "core/DebugTool.h"

#include "engine/content/Assets.h"
#include "engine/host/Settings.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

const engine::ComponentClass<DebugTool> kClass("DebugTool");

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
  fields.Add("turnMin", turnMin);
  fields.Add("turnMax", turnMax);
  fields.Add("turnAccelerate", turnAccelerate);
}

void DebugTool::OnWake() {
  Singleton = this;
  try {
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
  if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
  const auto* number = std::any_cast<double>(&value);
  return number && *number > 0;
}

}  // namespace game
