#pragma once

#include "core/Basics.h"

namespace game {

class ShakeCamera;
struct ShakeInfo;
struct t_skillBean;

/// The level's camera. It trails the player at the offset at which the scene places it, and makes a few moves of its
/// own.
class CameraCtr final : public Component {
 public:
  static inline Ref<CameraCtr> Singleton;  ///< Set on starting.

  void DeclareFields(Fields& fields) override;

  void SetFollow(bool value) { isFollow = value; }
  void SetPosition(const Vec3& position) const { node().SetPosition(position); }
  /// Drops any move and cuts to a player who stands at `playerPos`.
  void ResetOriginPos(const Vec3& playerPos);
  /// Drops any move and follows again.
  void ContinueCamera();

  /// Flies from where the camera is to its place behind the target, with the UI's touches off meanwhile.
  void PlayStartAnim(Handler<> cmp = {});
  /// Swoops down to watch the winner, with the UI's touches off meanwhile.
  void PlayWinAnim();
  /// Pulls back for an ultimate, as the skill's row says.
  void MoveUp(int skillId);
  /// Dips toward the player to show a rescue.
  void MoveDown();
  /// Holds still for a moment, so that a knock-back is seen to move the player.
  void MovehitBack();

  void ShakeSkill(const ShakeInfo& info) const;
  void Shake() const;

  /// The camera eases off while the finger is up, and picks up speed while it is down.
  void OnFingerUp();
  void OnFingerDown();

  enum class LerpMoveType { settled = 0, hitBack = 1, afterHitBack = 2, skillRaise = 3, rescueDip = 4 };
  void SetLerpMoveType(LerpMoveType type);

  Ref<Node> target;
  Vec3 offset;                  ///< From the target to the camera.
  Vec3 endOffset{0, 2.7F, -5};  ///< The same for the start of the fly-in, and for a win shot without an anchor.

 private:
  void OnStart() override;
  void OnStep() override;
  void OnPlayerStartMove() { isWait = false; }
  void OnGameOver() { CancelMoves(); }

  Vec3 Home() const { return target->Position() + offset; }
  void BeginMove(LerpMoveType type);
  void HoldSkillOffset(const t_skillBean& skill);
  void ReturnHome(float seconds);
  void ResetSkillOffset();
  void CancelMoves();
  void Fly(const Vec3& position, const Vec3& euler, Ease turnEase);

  Ref<ShakeCamera> shakeCamera;
  float originRotateX = 0;

  // Following. Speeds are the share of the remaining way covered in a second.
  bool isFollow = false;
  bool isWait = false;  ///< A move has the camera.
  bool isFingerUp = false;
  float speed = 2;    ///< What a move resets `curSpeed` to.
  float rate = 0.1F;  ///< Speed gained in each step.
  float minRate = 0.01F;
  float maxRate = 10;
  float curSpeed = 2;

  // Moves.
  LerpMoveType lerpMoveType = LerpMoveType::settled;
  TweenId timer = kNoTween;   ///< The latest move or hold.
  bool isSkillPause = false;  ///< Following at `skillOffset`.
  Vec3 skillOffset;
  float moveDownHeight = 2;
  float rescueMoveDownTime = 0.518F;
  float rescueMoveUpTime = 0.618F;
  Ease ease = Ease::Linear;  ///< Of the fly-in and the win shot.
  float animTime = 0.5F;
  Handler<> onLanded;
};

}  // namespace game
