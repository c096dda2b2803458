/*
 * Settles a lost level by resuming or restarting it. `isAnswered` guards both buttons, and
 * `OnEnable` clears it for the next showing. `ContinueBtn` is also called from the button of
 * `GameEndWindow`.
 */
#include "screens/result/LosePanel.h"

#include <utility>

#include "core/events/EventID.h"
#include "core/services/Tolvar.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "gameplay/level/PushGameCtr.h"
#include "screens/CanvasChildren.h"
#include "screens/hud/VelmoraUI.h"
#include "ui/UIManager.h"

namespace game {
namespace {

const engine::ComponentClass<LosePanel> kClass("LosePanel");

constexpr float kContinueDelay = 0.5F;

}  // namespace

void LosePanel::DeclareFields(Fields& fields) {
  fields.Require("hero", hero);
  fields.Require("faces", faces);
}

void LosePanel::OnWake() {
  BindButton(node(), "ContinueBtn", {this, &LosePanel::ContinueBtn});
  BindButton(node(), "RestartBtn", {this, &LosePanel::RestartBtn});
}

void LosePanel::OnEnable() {
  isAnswered = false;
  ShowFace();
}

void LosePanel::ShowFace() const {
  const int skin = GameData::Singleton().GetValue(EventID::DataCurSkinId);
  // A skin with no face of its own keeps the one that the card was drawn with.
  if (skin >= 1 && std::cmp_less_equal(skin, faces.size())) hero->SetSprite(faces[skin - 1]);
}

void LosePanel::ContinueBtn() {
  if (isAnswered) return;
  Velmora::Instance().ShowVideoAd([this] {
    // Set in the callback and not at the tap: until it runs, the panel counts as unanswered and
    // Restart still works.
    isAnswered = true;
    Tolvar::Instance().TolvarGet("Video", "Continue");
    StartTask(ContinueGame());
    VelmoraUI::instance->ShowSkillBar();
  });
}

Routine LosePanel::ContinueGame() {
  // `isAnswered` is already set, so taps during this wait do nothing.
  co_await Wait::Seconds(kContinueDelay);
  VelmoraUI::instance->CloseRestartButton();
  VelmoraUI::instance->HideShareButton();
  UIManager::Singleton().CloseWindow(WinResConfig::GameEndWindow.comName);  // It has a button for this too.
  PushGameCtr::Singleton().Continue();
  node().SetActive(false);
}

void LosePanel::RestartBtn() {
  // Tests and sets in one step, so a second tap finds the flag true and leaves.
  if (std::exchange(isAnswered, true)) return;
  PushGameCtr::Singleton().Restart();
  node().SetActive(false);
}

}  // namespace game
