#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Basics.h"
#include "core/Singleton.h"
#include "data/levels/LevelBean.h"

namespace game {

class Player;

enum class BattleState {
  Ready = 0,    ///< The game has just started.
  Running = 1,  ///< The only state in which the player and the enemies act.
  Pause = 2,
  End = 3,  ///< From a win or a death until the tap that starts play again.
};

/// The flow of play. A level is a chain of one to three sub-levels joined by bridges, each built while the one before
/// it is being played.
class PushGameCtr final : public SingletonTemplate<PushGameCtr> {
 public:
  /// Builds the saved level and waits for the tap.
  void Init();
  /// The tap.
  void FirstStart();
  void SetStartState();

  /// Ends a failed run. A gold level counts as passed all the same, unless the player continues.
  void GameOver();
  /// Shows the failure result, once for each death.
  void OpenGameOverWindow();
  /// Revives the player on the bridge into the sub-level that was being played.
  void Continue();
  /// These build level `curLevelId`, after a loss and after a win, and wait for the tap.
  void Restart();
  void NextStart();

  /// `curLevelIndex`, except that a lost gold level keeps its place for as long as the player may continue.
  int CurrentSubLevel() const { return lostGoldLevel ? lostGoldLevel->index : curLevelIndex; }
  void RestartSafeAreaAI() const;
  bool IsGoldLevel() const { return levelItem && levelItem->IsGold(); }
  /// The zone of a sub-level of this level, or empty; and its row in the zone table, or 0.
  std::string GetCurZoneName(int levelIndex) const;
  int GetCurZoneId(int levelIndex) const;

  // The built level.

  /// Builds the next sub-level, and hides the one that has dropped out of sight.
  void LoadNextLevel();
  /// A built sub-level, or null.
  Node* GetLevelObj(int level, int index) const;
  Node* GetPreLevelOjb(int level, int index) const { return GetLevelObj(level, index - 1); }
  /// Where the camera watches the win from, or null.
  Node* GetEndBridgeCameraPos() const;
  /// Switches the brains of a sub-level's enemies.
  void EnableSoldier(int level, int index, bool enable) const;
  void DestroyLevel(int level, int index);

  BattleState state = BattleState::Ready;
  bool isPause = false;  ///< The shop is open.
  int curLevelId = 1;
  int curLevelIndex = 0;  ///< The sub-level being played, from 0.
  std::optional<LevelBean> levelItem;
  Ref<Node> dieEftNode;  ///< Holds the bursts of dead enemies.

 private:
  struct Place {
    int level;
    int index;
  };

  static constexpr int kKeysPerLevel = 10000;
  static int ConverLevelKey(int bigLevel, int smallLevel) { return bigLevel * kKeysPerLevel + smallLevel; }

  void save(bool focus);
  void StartRunning();
  void GameStart(int level, int index);
  void HandOverCamera(const Vec3& startPoint);
  void CheckWeaponTry() const;
  void EndWeaponTry() const;
  void OnSmallLevelPass(int evtId, const Payload& para);
  void OnBigLevelPass(int evtId, const Payload& para);
  void GameBigLevelPass(int level);
  void SetCurLevel(Place place);
  void ForgetDeath();
  Vec3 GetContinuePos() const;
  Vec3 GetValidContinuePos() const;

  void LoadUndergroundModel(std::string_view model);
  void FetchZonesAhead(int level, int index) const;
  void LoadLevel(int level, int index);
  Node* InstanceLevel(int level, int index);
  void HandleInstanceLevel(int level, int index, Node& zone);
  void BuildStartBridge(Node& zone);
  void BuildExitBridge(Node& zone, int index);
  void SetLevelPos(int index, Node& zone);
  Node* EntryBridge(int index) const;
  void DestroyBridge();
  void DestroySomeLevel();

  Ref<Player> player;
  bool isPlayCamera = false;  ///< The next level opens with the camera's fly-in.
  TweenId timer = kNoTween;   ///< Runs from a death to its result.
  bool isFailureShown = false;
  std::optional<Place> lostGoldLevel;  ///< Where the player died, while the level has moved on without them.

  Ref<Node> pushRoot;
  Ref<Node> endBridge;
  Ref<Node> undergroundModel;
  std::map<int, Ref<Node>> levels;     ///< By `ConverLevelKey`.
  std::map<int, Ref<Node>> birthList;  ///< The bridge into each sub-level.
  int curLoadLevelIndex = 0;           ///< The furthest sub-level built.
};

}  // namespace game
