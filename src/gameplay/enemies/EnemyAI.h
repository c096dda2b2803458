#pragma once

#include "core/Basics.h"
#include "gameplay/enemies/EnemyConfig.h"

namespace game {

class Enemy;

/// An enemy's brain. It waits until the player comes near, gives chase, and gives up when left far behind.
class EnemyAI final : public Component {
 public:
  enum class EnemyAIState {
    invalid = 0,         ///< Switched off.
    start = 1,           ///< Waiting for the player.
    backBirthplace = 2,  ///< Walking home, to switch off there.
    followTarget = 3,
    noOption = 4,
  };

  void DeclareFields(Fields& fields) override;

  /// Takes charge of a body, whose home is where it stands.
  void SetBirth(Enemy& body);
  /// Forgets all that it has seen, for the body's next life.
  void Reset();

  void SetState(EnemyAIState value) { state = value; }
  void StartAI() { state = EnemyAIState::start; }
  void StopAI() { state = EnemyAIState::invalid; }
  /// Stops where it is, and waits for the player again.
  void SetStateToCheck();
  bool IsUnderWay() const { return state == EnemyAIState::followTarget || state == EnemyAIState::backBirthplace; }
  void SetTarget(Node* value) { target = value; }
  void SetPause(bool value) { isPause = value; }
  void SetSafeAreaPause(bool value) { isSafePause = value; }

  /// Sends a body that is on its feet on its way again.
  void StartMove() const;
  void OnGameStart() const { StartMove(); }
  void LookAtTarget(const Vec3& point) const;
  /// Picks `targetPos`, a short step towards the target, and tells whether there is ground under it.
  bool FindPos();

  EnemyAIState state = EnemyAIState::invalid;
  int lostTargetDistance = EnemyConfig::kLeastLostTargetDistance;
  bool isSafePause = false;  ///< Holding at the edge of the player's safe area.
  Vec3 targetPos = kZero;

 private:
  void OnDisable() override;
  void OnStart() override;
  void OnStep() override;
  void OnGameOver() const { StopAIMove(); }

  void LookForPlayer();
  void WalkHome();
  /// The player got away: wait for him again, at the post.
  void GiveUp();
  void ChaseOnBridge() const;
  void ChaseByAgent();
  Vec3 FlankingDestination() const;
  void SetDes(Vec3 pos);
  void ApproachSafeArea(const Vec3& pos, float distance);
  void HeadFor(const Vec3& pos) const;
  void StopAIMove() const;

  float attackDis = 6;      ///< How near the player must come to be noticed.
  float aiInterval = 0.3F;  ///< Seconds between decisions; on a moving bridge it decides every step.
  float curAiTime = 0;
  bool isPause = false;  ///< The body is in no state to obey.
  Ref<Enemy> unit;
  Ref<Node> target;
  Vec3 birthplace = kZero;
};

}  // namespace game
