#pragma once

#include <vector>

#include "gameplay/traps/TrapPieces.h"

namespace game {

/// A trap that strikes by the clock. Its default clip starts with each cycle, and is the player's warning.
class TrapComp final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  /// Begins a cycle.
  void Play();
  void Stop();

  void ShowTrap() { SetTrapActive(true); }
  void HideTrap() { SetTrapActive(false); }
  void SetTrapActive(bool active);

  /// Seconds until it next strikes; 0 while it does.
  float TimeToStrike() const;

  void PlayAnim(std::string_view name = {}, const Handler<>& endAction = {});
  void StopAnim() const;
  float GetAnimlength(std::string_view name) const;

 private:
  void OnStart() override;
  void OnFrame() override;
  float Cycle() const { return std::max(trapTriggerTime + trapDuration, interval); }

  Ref<Node> trapBox;
  std::vector<Ref<Node>> trapBoxs;
  Ref<engine::ClipPlayer> anim;
  float interval = 10;         ///< The least that a cycle lasts.
  float trapTriggerTime = 10;  ///< Seconds into the cycle at which the boxes come on.
  float trapDuration = 1;
  bool isWork = true;

  float curTime = 0;
  bool isShowingTrap = false;
};

}  // namespace game
