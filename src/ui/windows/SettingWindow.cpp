/*
 * Shows the two stored switches as buttons and flips them on a click. Each toggle writes the
 * opposite value to GameData and then has updateState read both back, so the buttons follow what
 * is stored.
 */
#include "ui/windows/SettingWindow.h"

#include "data/progress/GameData.h"
#include "ui/WindowClass.h"

namespace game {
namespace {

const WindowClass<SettingWindow> kClass(WinResConfig::SettingWindow);

}  // namespace

void SettingWindow::OnInit() {
  uis = BuildPage<UIExport_SettingWindowByName>(WinResConfig::SettingWindow);
  uis.closeBtn->onClick.Set({this, &SettingWindow::CloseAnimDefault});
  uis.vibrationBtn->onClick.Set({this, &SettingWindow::toggleShake});
  uis.soundBtn->onClick.Set({this, &SettingWindow::toggleAudio});
  ShowAnim();

  // Lives until the method ends, so it is in force during updateState but was not yet during
  // ShowAnim.
  const engine::Controller::Instantly withoutSliding;
  updateState();
}

void SettingWindow::toggleAudio() {
  GameData::SetToggleAudio(!GameData::ToggleAudio());
  updateState();
}

void SettingWindow::toggleShake() {
  GameData::SetToggleShake(!GameData::ToggleShake());
  updateState();
}

void SettingWindow::updateState() {
  uis.soundBtn->SetSelected(GameData::ToggleAudio());
  uis.vibrationBtn->SetSelected(GameData::ToggleShake());
}

}  // namespace game
