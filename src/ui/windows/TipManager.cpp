/*
 * Clones the child found on waking for each tip, so that several can be on show at once, and has
 * each copy destroyed after two seconds.
 */
#include "ui/windows/TipManager.h"

#include "engine/scene/ComponentClass.h"
#include "engine/ui/canvas/CanvasText.h"

namespace game {
namespace {

const engine::ComponentClass<TipManager> kClass("TipManager");

constexpr float kTipSeconds = 2;

}  // namespace

void TipManager::OnWake() {
  instance = this;
  oneTipGo = node().At("oneTipGo");
}

void TipManager::ShowTip(std::string_view msg) const {
  Node* tip = oneTipGo->Clone();
  if (!tip) return;
  tip->SetActive(true);
  tip->DestroyAfter(kTipSeconds);
  tip->At("Text").Require<engine::CanvasText>().SetText(msg);
}

}  // namespace game
