#pragma once

#include <string>
#include <vector>

#include "gameplay/traps/TrapPieces.h"

namespace game {

/// A switch for a trap. Whatever enters it with the right trap tag turns the trap on, or off again.
class TrapTrigger : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void SwitchTrap(bool on) { on ? Open() : Close(); }
  void Open();
  void Close();
  bool IsOn() const { return isOn; }

  /// Whether the switch listens at all.
  void Play(bool isPlay);
  void SetTriggerMaxCount(int max) { triggerMaxCount = remainCount = max; }

  /// The looks and the boxes, without the state.
  void ShowTrap();
  void HideTrap();
  void SetTrapActive(bool active) const;
  void SetActiveOnceBoxs(bool active) const;

  /// `endAction` follows after the length that the clip has in `ctrAnim`.
  void PlayAnim(const Ref<engine::ClipPlayer>& player, std::string_view name = {}, const Handler<>& endAction = {});
  void StopAnim() const;
  float GetAnimlength(std::string_view name) const;

  void RegisterOpenAction(const Handler<>& action) { openAction.Add(action); }
  void UnRegisterOpenAction(const Handler<>& action) { openAction.Remove(action); }
  void RegisterCloseAction(const Handler<>& action) { closeAction.Add(action); }
  void UnRegisterCloseAction(const Handler<>& action) { closeAction.Remove(action); }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  bool Accepts(const Node& visitor) const;

  Ref<Collider> trigger;
  int triggerId = 100;
  std::vector<int> triggerList;  ///< Further tags that it accepts.
  int triggerMaxCount = -1;      ///< Openings allowed; none or fewer means any number.
  float interval = 10;           ///< Seconds from an opening until it can be opened again.
  float autoCloseTime = 0;       ///< Seconds from an opening until it toggles by itself; 0 for never.
  bool isWork = true;
  bool isOn = true;

  Ref<Node> trapBox;  ///< Active while the trap is on.
  std::vector<Ref<Node>> trapBoxs;
  Ref<Node> trapCloseBox;  ///< Active while it is off.
  std::vector<Ref<Node>> trapCloseBoxs;
  Ref<Node> onceTrapBox;  ///< Gone for good once somebody has opened it.
  std::vector<Ref<Node>> onceTrapBoxs;

  Ref<engine::ClipPlayer> ctrAnim;
  Ref<engine::ClipPlayer> openAnim;
  Ref<engine::ClipPlayer> closeAnim;
  std::string openAnimName;
  std::string closeAnimName;

  Signal<> openAction;
  Signal<> closeAction;
  int remainCount = 0;
  float curTime = 0;  ///< What is left of `interval`.
  TweenId timer = kNoTween;
};

}  // namespace game
