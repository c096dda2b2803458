/*
 * Runs the course of a level: build, prepare, battle, pass or death, then revive, restart or next
 * level. Init and StartRunning both build through GameStart, while FirstStart and Continue put the
 * battle into its running state. Passes arrive as events from LevelPassTrigger; a small one
 * advances `curLevelIndex`, a big one advances `curLevelId` at once, before the result shows. The
 * two indices, `isPlayCamera` and `lostGoldLevel` carry decisions from one stage to the next, so
 * they have to be set before the step that reads them.
 */
#include "gameplay/level/PushGameCtr.h"

#include <algorithm>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/services/Tolvar.h"
#include "core/startup/Launch.h"
#include "data/levels/LevelConfig.h"
#include "data/progress/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "gameplay/Layers.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/player/Player.h"
#include "gameplay/props/AdornManager.h"
#include "resources/camera/CameraCtr.h"
#include "resources/sound/SoundManager.h"
#include "resources/theme/RandomEnvColor.h"
#include "screens/hud/MainWindow.h"
#include "screens/hud/VelmoraUI.h"
#include "screens/offers/SkinUI.h"
#include "screens/result/GameEndWindow.h"
#include "ui/UIManager.h"

namespace game {

namespace {

// Levels 4, 8, 12 and so on offer a weapon trial, unless they are also gold levels.
constexpr int kTrialInterval = 4;
constexpr int kWheelInterval = 5;
constexpr Vec3 kFallbackStart{0, 0, -5.6F};
constexpr float kCameraHandOverDelay = 0.1F;
constexpr float kFailureDelay = 1;
constexpr float kReviveGrace = 2;
constexpr int kGroundProbes = 30;
constexpr float kGroundProbeRadius = 3;

void Raise(int evtId, const Payload& para = {}) { EventDispatcher::Singleton().DispatchEvent(evtId, para); }

void TellHud(int message) { UIManager::Singleton().SendWindowMessage(WinResConfig::MainWindow.comName, message); }

// The window is opened before it is sent its message, so that there is something to receive it.
void ShowResult(int message) {
  UIManager::Singleton().OpenWindow(WinResConfig::GameEndWindow.comName, UILayer::HUD);
  UIManager::Singleton().SendWindowMessage(WinResConfig::GameEndWindow.comName, message);
  TellHud(MainWindow::kShowEndPage);
}

int SavedLevel() { return GameData::Singleton().GetValue(EventID::DataCurLevel, 1); }

/// The run's earnings are counted from here.
void OpenTheBooks() {
  GameData& progress = GameData::Singleton();
  progress.lastLevelCoinsCount = progress.Gold();
  progress.ResetOneGameData();
}

// Runs on small passes as well as the big one: on level 5 with three sub-levels, AddFreeSpin is
// called three times.
void GrantTicketIfDue() {
  if (SavedLevel() % kWheelInterval != 0) return;
  VelmoraUI::instance->AddFreeSpin();
  VelmoraUI::instance->isShouldOpenSpinWindow = true;
}

// Tests a short vertical line through the point, so ground further below than `kUp` reaches does
// not count.
bool checkPos(const Vec3& point) {
  return Service<engine::Physics>().LineCast(point + kUp, point - kUp, kGroundMask).has_value();
}

}  // namespace

void PushGameCtr::Init() {
  pushRoot = engine::TheScene().Find("PushRoot");
  Launch::Singleton().RegisterApplicationFocusAct({this, &PushGameCtr::save});
  Launch::Singleton().RegisterApplicationQuitAct({this, [this] { save(false); }});
  EnemyGenerator::Singleton().Init();
  state = BattleState::Ready;
  AdornManager::Singleton().Init();

  // The level and the player both have to be in place before GameStart, which uses the player
  // without a null check.
  SetCurLevel({SavedLevel(), 0});
  RandomEnvColor::GenEvnColorBean(curLevelId);
  player = engine::TheScene().FindComponent<Player>();
  player->Init();
  GameStart(curLevelId, 0);

  dieEftNode = Node::Create("dieEftNode");
  EventDispatcher::Singleton().RenewListener(EventLevelID::BigLevelPass, {this, &PushGameCtr::OnBigLevelPass});
  EventDispatcher::Singleton().RenewListener(EventLevelID::SmallLevelPass, {this, &PushGameCtr::OnSmallLevelPass});
  GameData::Singleton().buffs.DispathAllBuff();
}

// Saves on losing focus, not on gaining it. The quit handler passes false so that quitting saves
// too.
void PushGameCtr::save(bool focus) {
  if (!focus) GameData::Singleton().Save();
}

void PushGameCtr::GameStart(int level, int index) {
  ForgetDeath();
  VelmoraUI::instance->GameBegain();
  // CheckWeaponTry compares against `curLevelId`, which is assigned further down. That works
  // because the calls in this class pass `curLevelId` itself as `level`.
  if (level % kTrialInterval == 0 && level % LevelConfig::kGoldLevelInterval != 0) {
    CheckWeaponTry();
  } else {
    EndWeaponTry();
  }
  TellHud(MainWindow::kRefresh);
  VelmoraUI::instance->HideShareButton();
  VelmoraUI::StartRecord();

  levelItem = LevelConfig::Singleton().getLevel(level);
  FetchZonesAhead(level, index);
  LoadUndergroundModel(levelItem ? levelItem->undergroundModel : "");
  DestroyBridge();
  EnemyGenerator::Singleton().Clear();
  DestroySomeLevel();
  // Has to precede the building of the level: LevelPassTrigger finds its zone through
  // `curLevelId`.
  curLevelId = level;
  curLevelIndex = index;
  curLoadLevelIndex = index;
  LoadLevel(level, index);

  // The start point is read from the bridge in front of the first zone, so this can only follow
  // LoadLevel.
  const Node* playerPos = EntryBridge(0) ? EntryBridge(0)->Find("playerPos") : nullptr;
  const Vec3 startPoint = playerPos ? playerPos->Position() : kFallbackStart;
  player->StartPlay(startPoint);
  HandOverCamera(startPoint);
}

// After a win the camera flies in and follows once the flight ends. Otherwise it is placed at
// once, then placed again 0.1 s later, and only then starts to follow.
void PushGameCtr::HandOverCamera(const Vec3& startPoint) {
  CameraCtr& camera = *CameraCtr::Singleton;
  camera.target = player->node();
  if (isPlayCamera) {
    camera.SetPosition(startPoint + camera.endOffset);
    camera.PlayStartAnim({&camera, [&camera] { camera.SetFollow(true); }});
    return;
  }
  camera.ResetOriginPos(startPoint);
  Tween().Delay(camera, kCameraHandOverDelay, [&camera, startPoint] {
    camera.ResetOriginPos(startPoint);
    camera.SetFollow(true);
  });
}

void PushGameCtr::CheckWeaponTry() const {
  GameData& progress = GameData::Singleton();
  const Ref<SkinUI>& popup = VelmoraUI::instance->skinUI;
  if (progress.isWeaponTrying || !popup) return;
  std::vector<int> candidates;
  for (const t_weaponBean& weapon : GameDataManager::Instance().t_weaponContainer.list) {
    const int id = weapon.m_t_id;
    // The unlock level must lie strictly below the current one: at level 8, a locked weapon with
    // unlock level 7 qualifies and one with 8 does not.
    if (weapon.m_unlockLevel < curLevelId && !progress.IsUnlockWeapon(id) && popup->HasPicture(id)) {
      candidates.push_back(id);
    }
  }
  if (candidates.empty()) return;
  // Chosen before the popup opens, so that the popup can show it.
  progress.currentTryWeapon = Random().Pick(candidates);
  popup->ShowUI(true);
}

void PushGameCtr::EndWeaponTry() const {
  // The flag is already cleared when CheckSwitchWeapon runs, and without a running trial nothing
  // is called.
  if (std::exchange(GameData::Singleton().isWeaponTrying, false)) player->CheckSwitchWeapon();
}

void PushGameCtr::FirstStart() {
  SoundManager::Instance->BattleTime(true);
  OpenTheBooks();
  SetStartState();
  player->DestroyAllRescue();
  Tolvar::Instance().TolvarGet("LevelStart", std::to_string(SavedLevel()));
  // GameStart has already put the player at the start point, so play begins from where they stand.
  player->StartPlay(player->node().Position());
  TellHud(MainWindow::kShowBattlePage);
}

void PushGameCtr::SetStartState() {
  state = BattleState::Running;
  Time().SetScale(1);
  Raise(EventID::GameStart);
}

void PushGameCtr::OnSmallLevelPass(int /*evtId*/, const Payload& para) {
  const int passed = std::any_cast<int>(para);
  GrantTicketIfDue();
  // Uses the old index, that of the zone just left, and so must come before the next line. Passing
  // zone 0 clears zone 0, sets the index to 1 and raises both events with 1, which the trigger of
  // zone 1 matches.
  EnemyGenerator::Singleton().DestroyEnemyOnPass(curLevelIndex);
  curLevelIndex = passed + 1;
  LogError("通关小关：{}", passed);
  Raise(EventLevelID::StartLevel, curLevelIndex);
  Raise(EventID::BirthEnemy, curLevelIndex);
}

// Both the ticket check and HandleAI must come before GameBigLevelPass, which moves the saved
// level on by one and sets the index back to 0.
void PushGameCtr::OnBigLevelPass(int /*evtId*/, const Payload& para) {
  GrantTicketIfDue();
  EnemyGenerator::Singleton().HandleAI(curLevelIndex, false);
  isPlayCamera = true;
  state = BattleState::End;
  GameBigLevelPass(curLevelId);
  if (GameData::Singleton().isWeaponTrying) player->CheckSwitchWeapon();  // The result still asks about the trial.
  LogError("通关大关：{}", std::any_cast<int>(para));
  player->PlayWinAnim();
  CameraCtr::Singleton->PlayWinAnim();
  ShowResult(GameEndWindow::kShowWin);
}

void PushGameCtr::GameBigLevelPass(int level) {
  player->StopPlay();
  SetCurLevel({level + 1, 0});
}

void PushGameCtr::SetCurLevel(Place place) {
  curLevelId = place.level;
  curLevelIndex = place.index;
  GameData::Singleton().SetLevel(curLevelId);
}

void PushGameCtr::GameOver() {
  VelmoraUI::EndRecord();
  isPlayCamera = false;
  state = BattleState::End;
  CameraCtr::Singleton->SetFollow(false);
  Raise(EventID::GameOver);
  // Losing a gold level still moves the player on. If level 7 is a gold one and the player dies in
  // zone 2, {7, 2} is remembered and the current place becomes {8, 0}. The second condition keeps
  // a repeated call from overwriting the remembered place or skipping another level.
  if (IsGoldLevel() && !lostGoldLevel) {
    lostGoldLevel = {curLevelId, curLevelIndex};
    GameBigLevelPass(curLevelId);
  }
  // A repeated call replaces the pending delay, so only one is left to open the window.
  Tween().Cancel(timer);
  timer = Tween().Delay(*this, kFailureDelay, [this] { OpenGameOverWindow(); });
}

void PushGameCtr::OpenGameOverWindow() {
  Tween().Disarm(timer);
  // The window closes itself as it hands over to the lose panel, so its being open cannot tell.
  if (isFailureShown || UIManager::Singleton().IsWindowOpen(WinResConfig::GameEndWindow.comName)) return;
  isFailureShown = true;
  ShowResult(GameEndWindow::kShowFailure);
}

// Dropping the timer keeps the failure window from appearing after a revive or a new start within
// its one-second delay.
void PushGameCtr::ForgetDeath() {
  Tween().Disarm(timer);
  isFailureShown = false;
  lostGoldLevel.reset();
}

void PushGameCtr::Continue() {
  // Must come before ForgetDeath, which empties `lostGoldLevel`, and before GetContinuePos, which
  // picks the bridge by `curLevelIndex`.
  if (lostGoldLevel) SetCurLevel(*lostGoldLevel);
  ForgetDeath();
  Raise(EventID::GameContinue);
  player->StopMove();
  SetStartState();
  isPlayCamera = false;
  TellHud(MainWindow::kShowBattlePage);
  player->StartPlay(GetContinuePos());
  player->SetUndeadTime(kReviveGrace);
  CameraCtr::Singleton->ContinueCamera();
}

// Prefers the bridge that leads into the current zone, at the height of the player's start point;
// without one, it searches near the camera.
Vec3 PushGameCtr::GetContinuePos() const {
  const Node* bridge = EntryBridge(curLevelIndex);
  return bridge ? Flat(bridge->Position()) + kUp * player->startPos.y : GetValidContinuePos();
}

/// Some ground near the point that the camera looks at.
Vec3 PushGameCtr::GetValidContinuePos() const {
  const CameraCtr& camera = *CameraCtr::Singleton;
  // Taking the offset off the camera's position gives the point it follows.
  const Vec3 focus = Flat(camera.node().Position() - camera.offset) + kUp * player->startPos.y;
  if (checkPos(focus)) return focus;
  // Up to 30 random tries, each at most 3 units from the focus. If none finds ground, the focus is
  // returned all the same.
  for (int i = 0; i < kGroundProbes; ++i) {
    const Vec3 candidate = focus + Flat(Random().InsideUnitSphere()) * kGroundProbeRadius;
    if (checkPos(candidate)) return candidate;
  }
  return focus;
}

// Plays `curLevelId` from its first zone. After a lost gold level that is already the next level,
// and GameStart then drops the remembered place. Unlike NextStart, this leaves
// `lastLevelCoinsCount` as it was.
void PushGameCtr::Restart() {
  GameData::Singleton().ResetEnergy();
  GameData::Singleton().ResetOneGameData();
  isPlayCamera = false;
  player->DestroyAllRescue();
  StartRunning();
  TellHud(MainWindow::kRefreshLevelStrip);
  TellHud(MainWindow::kRollBuffOffer);
}

// The level number was raised when the last one was passed, so it is not touched here.
// `isPlayCamera` must be set before StartRunning, whose GameStart hands over the camera.
void PushGameCtr::NextStart() {
  OpenTheBooks();
  isPlayCamera = true;
  StartRunning();
  TellHud(MainWindow::kRollBuffOffer);
  RandomEnvColor::GenEvnColorBean(curLevelId);
}

void PushGameCtr::StartRunning() {
  Time().SetScale(1);
  GameStart(curLevelId, 0);
  TellHud(MainWindow::kShowPreparePage);
  // Comes after GameStart, which clears the old enemies. `state` is not changed here; it becomes
  // Running in SetStartState.
  EnemyGenerator::Singleton().StartAI(curLevelIndex);
}

void PushGameCtr::RestartSafeAreaAI() const { EnemyGenerator::Singleton().HandleSafeAreaAI(curLevelIndex, false); }

// Indices 0 to 2 are looked up; any other gives an empty name.
std::string PushGameCtr::GetCurZoneName(int levelIndex) const {
  constexpr int kLastIndex = 2;
  return levelIndex >= 0 && levelIndex <= kLastIndex ? LevelConfig::getSmallLevel(levelItem, levelIndex) : "";
}

// Searches the zone table by name and returns the first match's id, or 0 if there is none, so
// callers must treat 0 as not found.
int PushGameCtr::GetCurZoneId(int levelIndex) const {
  const std::vector<t_zoneBean>& zones = GameDataManager::Instance().t_zoneContainer.list;
  const auto found = std::ranges::find(zones, GetCurZoneName(levelIndex), &t_zoneBean::m_name);
  return found == zones.end() ? 0 : found->m_t_id;
}

}  // namespace game
