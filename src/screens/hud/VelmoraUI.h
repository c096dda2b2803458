#pragma once

#include <vector>

#include "core/Basics.h"
#include "engine/content/Assets.h"
#include "ui/bindings/MainBindings.h"

namespace engine {
class CanvasButton;
class CanvasImage;
class Sprite;
}  // namespace engine

namespace game {

class Chest_Panel;
class FortuneWheelManager;
class LosePanel;
class ShopPanel;
class SkinUI;
class WeaponPanel;
class WinPanel;

/// The hub of the canvas, which lies over all windows. It shows and hides the buttons and panels there, runs the
/// ultimate's button, and holds the flags by which the screens that follow a win agree on who starts the next level.
class VelmoraUI final : public Component {
 public:
  static inline Ref<VelmoraUI> instance;  ///< Set on waking.

  void DeclareFields(Fields& fields) override;
  void DeclareActions(Actions& actions) override;

  /// A level begins, and its first ultimate is free.
  void GameBegain();
  /// Colours a pip for each level won since the last multiple of five.
  void RefreshProgressUI();
  void AddFreeSpin() const;

  /// The host's screen recording, which this build only logs.
  static void StartRecord();
  static void EndRecord();

  // Buttons.

  void ShowSpinButton() const { spinButton->SetActive(true); }
  /// It goes a moment later.
  void CloseSpinButton();
  void ShowShopBtn() const { shopBtn->SetActive(true); }
  void CloseShopBtn() const { shopBtn->SetActive(false); }
  void ShowSkillBar() const { skillBar->SetActive(true); }
  void HideSkillBar() const { skillBar->SetActive(false); }
  void ShowShareButton() const;
  void HideShareButton() const;
  void ShowRestartButton() const { restartButton->SetActive(true); }
  void CloseRestartButton() const { restartButton->SetActive(false); }
  void ShowWeaponUnlockUICloseButton() const { weaponUnlockUICloseButton->SetActive(true); }
  void HideWeaponUnlockUICloseButton() const { weaponUnlockUICloseButton->SetActive(false); }

  // Panels.

  void OpenShopPanel() const;
  void CloseShopPanel() const;
  void ShowWinPanel() const;
  /// Closes the result window too.
  void CloseWinPanel() const;
  void ShowLosePanel() const;
  void CloseLosePanel() const;
  void ShowWeaponPanel() const;
  void CloseWeaponPanel() const;
  /// A visit that is under way carries on.
  void OpenChestWindow() const;
  /// Stops the music, as the wheel has its own.
  void OpenSpinWindow();
  /// Play cannot start for a moment more, so the tap that closed the wheel does not start it.
  void HideSpinWindow();

  UIExport_MainWindowByName mainWindowuis;  ///< The HUD leaves its binding here.

  Ref<Chest_Panel> chest_Panel;
  Ref<WinPanel> winPanel;
  Ref<LosePanel> losePanel;
  Ref<WeaponPanel> weaponPanel;
  Ref<ShopPanel> shopPanel;
  Ref<SkinUI> skinUI;
  Ref<FortuneWheelManager> fortuneWheelManager;

  // What the chest room's exit is to open. It clears them.
  bool isShouldOpenSpinWindow = false;
  bool isShouldOpenWeaponWindow = false;

  // When the new weapon's offer and the wheel are open together, the one that closes last starts the next level.
  bool isWeaponWindowOpening = false;
  bool isSpinWindowOpening = false;

 private:
  void OnWake() override;
  void OnStart() override;
  Routine AlternateSpinPictures();

  void OnShopBtnDown();
  void Restart();
  void OnWeaponUnlockUICloseButtonPressed();
  void Share();

  /// The ultimate, free once a level and then for a video.
  void SkillButtonDown();
  /// The ultimate that empties the energy gauge.
  void OnSkillButtonPressed();
  void Skill(bool isVideo);
  void ReleaseSkill(bool spendsEnergy);
  void FillEnergy();

  Ref<engine::CanvasButton> shareButton;
  Ref<Node> spinWindow;
  Ref<Node> spinButton;
  engine::Asset<engine::Sprite> spinButtonImage1;
  engine::Asset<engine::Sprite> spinButtonImage2;
  Ref<Node> progressBarsParent;
  std::vector<Ref<engine::CanvasImage>> barImages;  ///< The pips.
  Ref<Node> skillBar;
  Ref<Node> videoIcon;
  Ref<engine::CanvasImage> skillImage;
  Ref<Node> restartButton;
  Ref<Node> weaponUnlockUICloseButton;
  Ref<Node> shopBtn;

  bool isAbleToSkill = false;    ///< The scene grants one `OnSkillButtonPressed` without a video.
  bool isSkillFirstTime = true;  ///< The next `SkillButtonDown` is free.
};

}  // namespace game
