/*
 * Brings the game up in two stages and then relays the host's events. `OnWake` sets up the
 * services that need little more than the settings; `OnStart` loads the tables and the saved
 * progress, checks one against the other, and only then opens the windows and starts the level
 * control. A missing table file or required row ends the start with a `FatalError`. From then on
 * `OnFrame` drives the input, while changes of focus, pausing and quitting go out as signals.
 */
#include "core/startup/Launch.h"

#include "core/DebugTool.h"
#include "core/Tools.h"
#include "core/events/EventID.h"
#include "core/extensions/TweenExt.h"
#include "core/services/ConfigManager.h"
#include "core/services/EngageHelper.h"
#include "core/services/Tolvar.h"
#include "core/services/Velmora.h"
#include "data/levels/LevelConfig.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/host/AssetStore.h"
#include "engine/host/Screen.h"
#include "engine/host/Settings.h"
#include "engine/scene/ComponentClass.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/level/PushGameCtr.h"
#include "resources/pools/ResHelper.h"
#include "ui/UIManager.h"
#include "ui/WinResConfig.h"

namespace game {
namespace {

using engine::AssetStore;

const engine::ComponentClass<Launch> kClass("Launch");

constexpr std::string_view kPreloadLabel = "remote_preload";
constexpr std::string_view kTableFile = "Data/data";
constexpr int kTweenCapacity = 2000;
constexpr int kFrameRate = 60;
constexpr float kUnloadInterval = 100;

void PreloadRemoteAssets() {
  AssetStore& store = Service<AssetStore>();
  // The load is asked for in the download's callback, not right after the call, so that it follows
  // the download.
  store.PreDownload(kPreloadLabel, {&store, [&store] { store.PreLoad(kPreloadLabel); }});
}

/// Stops the game before anything has been set up to save, so that a broken installation cannot cost any progress.
void RequireInTables(bool isThere, std::string_view what, int id) {
  if (!isThere) throw engine::FatalError(fmt::format("the table file {} lacks {} {}", kTableFile, what, id));
}

template <class Row>
const Row& RequireRow(const TableContainer<Row>& table, int id) {
  const Row* row = table.GetBean(id);
  // The pointer is passed as a bool: null throws here, so the dereference below is reached only
  // with a row.
  RequireInTables(row, Row::kTableName, id);
  return *row;
}

/// A starting item that the tables lack is the mistake of the settings when they chose it.
template <class Row>
void RequireTunedRow(const TableContainer<Row>& table, std::string_view setting, int id) {
  const std::optional<engine::Content>& tuning = Service<engine::Settings>().tuning;
  // The settings are blamed only if the row is missing and they do hold this key. Otherwise
  // `RequireRow` decides, and its error names the table file.
  if (!table.GetBean(id) && tuning && tuning->Find(setting)) {
    throw engine::FatalError(
        fmt::format("{}: tuning.{}: the tables have no {} {}", tuning->File(), setting, Row::kTableName, id));
  }
  RequireRow(table, id);
}

// The `try` around the whole body turns a `ContentError` from reading into a `FatalError`, the
// same kind that a missing file gives.
std::string ReadTableFile() try {
  std::optional<std::string> bytes = engine::BuiltIn().ReadFile(kTableFile);
  if (!bytes) throw engine::FatalError(fmt::format("the table file {} is missing", kTableFile));
  return *std::move(bytes);
} catch (const engine::ContentError& error) {
  throw engine::FatalError(error.what());
}

void LoadTables() {
  GameDataManager& tables = GameDataManager::Instance();
  tables.loadAll(ReadTableFile());

  const DebugTool& tuning = *DebugTool::Singleton;
  // These lookups need the containers that `loadAll` has just filled.
  RequireTunedRow(tables.t_weaponContainer, "weaponId", tuning.StartingWeapon());
  RequireTunedRow(tables.t_skinContainer, "skinId", tuning.skinId);
}

/// The saved level needs ground to stand on, and a strike for the weapon in hand.
void RequireSavedLevel() {
  const GameDataManager& tables = GameDataManager::Instance();
  const GameData& progress = GameData::Singleton();
  const int level = progress.GetValue(EventID::DataCurLevel, 1);
  const t_levelBean* handMade = tables.t_levelContainer.GetBean(level);
  // A level with a row of its own must have a `m_small1` that is not none; for one without a row,
  // the zone list must not be empty.
  RequireInTables(handMade ? !IsNone(handMade->m_small1) : !tables.t_zoneContainer.list.empty(), "zones for level",
                  level);
  // Goes from the saved weapon id to its row, and from that row's `m_skill2` to a row in the skill
  // table; a gap at either step throws.
  const t_weaponBean& weapon = RequireRow(tables.t_weaponContainer, progress.GetValue(EventID::DataCurWeaponId));
  RequireRow(tables.t_skillContainer, weapon.m_skill2);
}

void OpenPermanentWindows() {
  UIManager& ui = UIManager::Singleton();
  ui.OpenWindow(WinResConfig::MainWindow.comName, UILayer::MainUI);
  ui.OpenWindow(WinResConfig::OverWindow.comName, UILayer::Loading);
  ui.OpenWindow(WinResConfig::CommonWindow.comName, UILayer::God);
}

// The answer is what `RepeatCall` goes by: true each time keeps the unloading going, and a false
// would end it.
bool UnloadUnusedAssets() {
  Service<AssetStore>().UnloadUnused();
  engine::BuiltIn().UnloadUnused();
  return true;
}

}  // namespace

void Launch::OnWake() {
  const std::string& appId = Service<engine::Settings>().appId;
  ConfigManager::Instance().Init(appId);
  // The asset root has to be set by now, because `OnStart` begins with a preload from that store.
  Velmora::Instance().Init();
  Tolvar::Instance().Init({appId, "engine", "platform", "cversion", "channel"});
  instance = this;
}

void Launch::OnStart() {
  PreloadRemoteAssets();
  engine::ReserveTweens(kTweenCapacity);
  ResHelper::Init();
  LoadTables();
  EngageHelper::Init();
  engine::TheScreen().targetFrameRate = kFrameRate;
  LevelConfig::Singleton().InitConfig();
  GameData::Singleton().Init();
  // Reads both the tables and the progress, so it must follow `LoadTables` and `GameData::Init`;
  // standing before the windows, it fails before any of them opens.
  RequireSavedLevel();
  InputManager::Singleton().Init();
  UIManager::Singleton().Init();
  OpenPermanentWindows();
  // With `firstCall` set, this unloads once right here and then every 100 seconds, until this
  // component is gone.
  TweenExt::RepeatCall(*this, node(), kUnloadInterval, UnloadUnusedAssets, true);
  PushGameCtr::Singleton().Init();
}

void Launch::OnFrame() { InputManager::Singleton().HandleInput(Time().Delta()); }

void Launch::OnFocus(bool focused) {
  LogInfo("app focus:{}", FlagText(focused));
  applicationFocus.Emit(focused);
}

void Launch::OnPause(bool paused) { applicationPauseAction.Emit(paused); }

void Launch::OnQuit() {
  LogInfo("app exit!");
  applicationExit.Emit();
}

// Any text other than these two is ignored, with neither a reward nor a failure.
void Launch::VideoCallBack(std::string_view isRewarded) {
  if (isRewarded == "success") Tools::RewardSuccess();
  if (isRewarded == "failed") Tools::RewardFailed();
}

}  // namespace game
