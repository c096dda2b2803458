#include "screens/result/LosePanel.h"

#include "core/services/Tolvar.h"
#include "core/services/Velmora.h"
#include "engine/scene/ComponentClass.h"
#include "gameplay/level/PushGameCtr.h"
#include "screens/CanvasChildren.h"
#include "screens/hud/VelmoraUI.h"
#include "ui/UIManager.h"

namespace game {
namespace {

const engine::ComponentClass<LosePanel> kClass("LosePanel");

constexpr float kContinueDelay = 0.5F;

}  // namespace

void LosePanel::OnWake() {
  BindButton(node(), "ContinueBtn", {this, &LosePanel::ContinueBtn});
  BindButton(node(), "RestartBtn", {this, &LosePanel::RestartBtn});
}

void LosePanel::ContinueBtn() {
  if (isAnswered) return;
  Velmora::Instance().ShowVideoAd([this] {
    isAnswered = true;
    Tolvar::Instance().TolvarGet("Video", "Continue");
    StartTask(ContinueGame());
    VelmoraUI::instance->ShowSkillBar();
  });
}

Routine LosePanel::ContinueGame() {
  co_await Wait::Seconds(kContinueDelay);
  VelmoraUI::instance->CloseRestartButton();
  VelmoraUI::instance->HideShareButton();
  UIManager::Singleton().CloseWindow(WinResConfig::GameEndWindow.comName);  // It has a button for this too.
  PushGameCtr::Singleton().Continue();
  node().SetActive(false);
}

void LosePanel::RestartBtn() {
  if (std::exchange(isAnswered, true)) return;
  PushGameCtr::Singleton().Restart();
  node().SetActive(false);
}

}  // namespace game
