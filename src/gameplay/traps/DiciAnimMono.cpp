/*
 * Each enabling of the node plays one cycle: it starts at the hidden height and eases into place,
 * then Withdraw waits and moves it back, and the last callback deactivates the node.
 */
#include "gameplay/traps/DiciAnimMono.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

const engine::ComponentClass<DiciAnimMono> kClass("DiciAnimMono");

}  // namespace

void DiciAnimMono::DeclareFields(Fields& fields) {
  fields.Add("upTime", upTime);
  fields.Add("pauseTime", pauseTime);
  fields.Add("downTime", downTime);
  fields.Add("dis", dis);
}

void DiciAnimMono::OnStart() { LogError("init"); }

void DiciAnimMono::OnEnable() {
  LogError("enable{}", FlagText(isInit));
  // The place is read on the first enabling only. Later ones find the node at its hidden height,
  // and reading that would shift it by dis, 0.5 by default, in each cycle.
  if (!std::exchange(isInit, true)) originLocalPos = node().LocalPosition();
  Hide();
  Tween().MoveLocalY(*this, node(), originLocalPos.y, upTime).SetEase(Ease::OutBack).OnComplete([this] { Withdraw(); });
}

void DiciAnimMono::OnDisable() {
  LogError("disable : {}", FlagText(isInit));
  Hide();
  LogError("disable");
}

void DiciAnimMono::Withdraw() {
  Tween()
      .MoveLocalY(*this, node(), originLocalPos.y + dis, downTime)
      .SetDelay(pauseTime)
      .SetEase(Ease::InQuart)
      .OnComplete([this] { node().SetActive(false); });
}

void DiciAnimMono::Hide() {
  // Running tweens are cancelled before the position is set, or they would go on moving the node.
  Tween().CancelOn(node());
  node().SetLocalPosition(originLocalPos + kUp * dis);
}

}  // namespace game
