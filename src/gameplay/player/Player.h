#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Basics.h"
#include "gameplay/player/Character.h"

namespace engine {
class MeshRenderer;
struct Gesture;
}  // namespace engine

namespace game {

class AttackEffect;
class BodyBullet;
class DataComponent;
class Joystick;
class RoleHangPos;
class Weapon;
struct UIExport_JoystickByName;

/// The hero: a drag steers, and lifting the finger strikes. Each section below has a source file of its own.
class Player final : public Character {
 public:
  enum class PlayerState {
    invalid = 0,  ///< Out of play: the level is won.
    idle = 1,
    work = 2,     ///< Set up, and not yet placed in a level.
    hitback = 3,  ///< Reeling from an enemy's touch.
    dead = 6,
  };

  /// Who is in charge of the figure while the finger drags.
  enum class DragMoveAnim {
    walk = 1,
    spin = 2,  ///< A spinning skill: no walk clip, no strike and no knock-back.
  };

  static inline Ref<Player> Singleton;  ///< Set by `Init`.

  // Life and death.

  void DeclareFields(Fields& fields) override;
  /// Dresses and arms the player, who stays hidden until `StartPlay`.
  void Init() override;
  /// Stands the player at `pos`, facing up the level and ready for anything. The only way out of death or a win.
  void StartPlay(const Vec3& pos);
  void StopPlay();
  void SetState(PlayerState value);
  /// Neither dead nor out of play.
  bool IsStart() const { return state != PlayerState::invalid && state != PlayerState::dead; }
  bool IsReady() const { return IsStart(); }
  /// Bursts the figure and shows the failure result.
  void HandleDeadUI();
  /// With no target there is no safe area.
  void SetSafeAreaTarget(Node* target, bool isInside);

  PlayerState state = PlayerState::invalid;
  Vec3 startPos;           ///< Of the last `StartPlay`.
  Ref<Node> originParent;  ///< Where the player belongs when no moving bridge carries it.
  Ref<Node> followNode;    ///< What enemies chase.
  Ref<Node> weaponPoint;   ///< Slowers catch hold of the player in front of this.
  Ref<Node> backLeftNode;  ///< Where flankers make for; they come with the weapon.
  Ref<Node> backRightNode;
  Ref<Node> safeAreatarget;  ///< Where enemies wait while `isInSafeArea`.
  bool isInSafeArea = false;

  // Steering.

  /// Hands over the HUD's view of the stick, whether or not there is a player yet.
  static void SetUIJoyStick(const UIExport_JoystickByName& joystick);
  bool IsMoving() const;
  void StopMove();
  void SetDragMoveAnim(DragMoveAnim value);
  /// Steers by a drag that did not come through the input layer.
  void DragUpdate(const engine::Gesture& gesture);
  void BeHitSlowDown(float slowValue) { slowSpeed += slowValue; }
  void RemoveSkillBuff(float slowValue) { slowSpeed -= slowValue; }

  bool isStop = true;   ///< No drag is under way.
  bool isDrag = false;  ///< A drag is steering.
  DragMoveAnim dragMoveAnim = DragMoveAnim::walk;
  float addSpeed = 0;   ///< From the speed-up buff.
  float slowSpeed = 0;  ///< From all the enemies that hang on.

  // Fighting.

  /// Whether the weapon's knock-down volume is out.
  static bool IsHitDownActive();
  /// Every rise of the gauge is a hit of the combo.
  void SetEnergy(float value, bool isAnim);
  /// Nothing hurts the player for at least `time`, rounded up to whole seconds.
  void SetUndeadTime(float time);
  void CancelUndead();
  void HandleSuperArmor(const DataComponent& data);
  void StopSkill();
  void ActiveXiFu(bool active) const;
  int GetCurXifuCount() const;
  /// While an advert plays, lifting the finger does not strike.
  void SetWatchAD() { isAd = true; }
  void ResetAD() { isAd = false; }
  /// Plays the player's own effect for a skill.
  void HandleSkillEft(int skillId) const;
  /// Chooses the gust that `ActivePushEft` shows.
  void GetPushSkillEft(int skillId) { pushSkillEft = GetEft(skillId); }
  void ActivePushEft(bool active) const;
  /// Hands the chosen gust back to its pool.
  void SwitchWeapon();

  static constexpr float kFullEnergy = 100;

  Ref<Weapon> weapon;
  float energy = 0;
  float unDeadCD = 0;       ///< Seconds of invulnerability left.
  bool isSkilling = false;  ///< An ultimate has just been used, and no skill can follow yet.

  // Buffs.

  void SetWeaponScale(float scale) const;
  void ResetInfEnergy() { isInfEnergy = false; }

  bool isInfEnergy = false;
  float weaponScale = 1;

  // Looks.

  /// Puts on a skin, for good or for `time` seconds.
  void SwitchRole(int toId, float time = -1);
  void ResetDefaultRole() { SwitchRole(oldId); }
  /// Takes the skin and the weapon that the progress names.
  void CheckSwitchSkinOrWeapon();
  void CheckSwitchSkin();
  void CheckSwitchWeapon() const;
  /// As `PlayAnim` and `GetAnimlength`, for the clip that goes with the weapon in hand.
  TweenId PlayRoleAnim(std::string_view animName, const AnimOptions& options = {}, Callback endAction = {});
  float GetRoleAnimLength(std::string_view animName) { return GetAnimlength(RoleClip(animName)); }
  /// Puts the weapon away, faces the camera and dances.
  void PlayWinAnim();
  void SetActiveRoleShield(bool isShow) const;
  /// Shows the shield, for good or for `delayHide` seconds.
  void ShowRoleShield(float delayHide) const;
  void HideRoleShield() const { SetActiveRoleShield(false); }
  /// One of the fixed points under "hangPosNode", or null.
  Node* GetPlayerPos(std::string_view posName) const;

  int playerId = -1;        ///< The skin.
  Ref<Node> weaponHangPos;  ///< The skin's hand.

  // Hostages.

  /// Where the hostage with this number, from 1, walks: the first straight behind, the others fanned out beside it.
  Vec3 GetRescuePos(int index) const;
  /// Stands the follower with this index, from 0, in the ranks behind the player, and pays `gold` for it.
  void RewardHostage(int index, int gold);
  void DestroyAllRescue();
  void DestroyAllHostages();

  std::vector<Ref<Node>> rescueList;  ///< The followers, in the order they joined.

 private:
  /// The finger's path, in screen pixels.
  struct Drag {
    Vec2 start;
    Vec2 current;
  };

  void OnWake() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnClipEvent(std::string_view name, int value) override;
  void ForceReloadWeapon();
  void HandleDeadState();
  void StopDeadTimer();

  void InitSteering();
  bool FingerGlobalFilter() const { return state != PlayerState::invalid && skillSingTime <= 0; }
  void OnFingerDown();
  void OnDrag(const engine::Gesture& gesture);
  void OnDragEnd();
  void OnFingerUp();
  void OnStep() override;
  void FollowDrag(const engine::Gesture& gesture);
  void MoveJoy();
  void MindEdgesUnlessSteering() const;
  void HandleStop();

  void UseSkill();
  void UseDragSkill() const;
  void SetSkillSingTime(int skillId, float time);
  void ResetSkillSingTime(int skillId);
  void SetSkillCD(float cd) { StartCoolDown(skillCD, cd); }
  void SetNoMoveCD(float cd) { StartCoolDown(unMoveCD, cd); }
  void StartCoolDown(float& coolDown, float seconds);
  void CalculateCombo();
  void OnCollisionEnter(Collider& other) override;
  void Hitback(const BodyBullet& comp);
  Node* GetEft(int skillId);

  void OnHandleBuff(int evtId, const Payload& para);
  void OnRemoveBuff(int evtId, const Payload& para);

  void WearRole(Node& model);
  void SetSkinMaterial(bool isArmoured) const;
  void SetRoleMoveAnimState();
  /// The clip's name with the weapon's suffix; good until the next call.
  std::string_view RoleClip(std::string_view animName);
  void PlayIdle() { PlayRoleAnim(RoleAnimName::idle); }

  void Rescue(Node& marker, const DataComponent& tags);

  Ref<Node> roleNode;  ///< Holds every skin worn so far, each named by its id.
  std::string dieEftName = "effect_die_01";
  TweenId deadTimer = kNoTween;  ///< Runs while the player falls.

  Ref<Joystick> joy;
  std::optional<Drag> curGesture;

  Ref<AttackEffect> attackEftMono;
  Ref<Collider> safeWall;  ///< Holds enemies off during a wind-up.
  Ref<Node> pushEftNode;
  Ref<Node> pushSkillEft;
  std::map<int, Ref<Node>> eftDict;
  float comboCd = 5;
  float unMoveCD = 0;       ///< While positive, drags are ignored.
  float skillCD = 0;        ///< While positive, there is no strike.
  float skillSingTime = 0;  ///< While positive, a strike is winding up and new touches are not seen.
  bool isAd = false;
  TweenId singTimer = kNoTween;
  TweenId undeadCDtimer = kNoTween;
  TweenId comboTimer = kNoTween;

  Ref<Node> speedUpEft;
  Ref<Node> batiEft;

  Ref<RoleHangPos> hangPos;
  Ref<Node> roleObj;
  Ref<Node> roleShield;
  Ref<engine::MeshRenderer> skinRender;
  std::string roleClip;
  int oldId = 0;
  TweenId roleTimer = kNoTween;

  Ref<Node> rescueNode;             ///< What the followers trail behind.
  std::vector<Ref<Node>> hostages;  ///< Those that stand in the ranks.
  float rescueFollowDegreen = 35;   ///< Degrees between the followers' places.
};

}  // namespace game
