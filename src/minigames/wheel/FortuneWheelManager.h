#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/Basics.h"
#include "minigames/wheel/PieceObject.h"
#include "minigames/wheel/WheelFlights.h"
#include "minigames/wheel/WheelLabels.h"
#include "minigames/wheel/WheelMotion.h"
#include "minigames/wheel/WheelOdds.h"
#include "minigames/wheel/WheelPopup.h"
#include "minigames/wheel/WheelRules.h"

namespace engine {
class CanvasButton;
class Template;
}  // namespace engine

namespace game {

/// The fortune wheel's panel. It leads a spin from its button through the draw, the motion and the award to the claim.
/// Until then nothing starts another spin or closes the panel. Its parent node slides in and carries the wheel's music.
class FortuneWheelManager final : public Component {
 public:
  static inline Ref<FortuneWheelManager> ins;  ///< The first that wakes.

  void DeclareFields(Fields& fields) override;
  void DeclareActions(Actions& actions) override;
  /// A spin that the game's end cuts short still pays.
  void OnQuit() override;

  /// A spin for tickets or coins; with too few of both, the offer of coins for a video.
  void TurnWheel();
  /// A spin for a video.
  void TurnWheel2();
  void ClaimReward();
  /// Claims, and has the prize paid again for a video.
  void ClaimReward2();
  void OpenGetCoinsWindow() { getCoinsWindow->SetActive(true); }
  void OnGetCoinsBtn();
  void OnGetCoinsCloseBtn() { getCoinsWindow->SetActive(false); }
  void OnCloseClick();

  /// One more ticket. The panel need never have been open.
  void AddFreeSpin();
  void AddTicket();
  /// One more ticket, which flies to its counter first.
  void ShowTicket();
  /// Counts the ticket label down to none.
  void GetPlayerProgress();

  /// The pointer has passed a pin into this piece.
  void TickOnto(int piece) const;
  /// A spin or its popup is under way, or a video's reward is about to come.
  bool IsBusy() const { return isStarted || isRewardDue; }

  WheelRules rules;
  WheelMotion motion;
  std::array<PieceFeatures, WheelOdds::kPieceCount> PiecesOfWheel;
  std::vector<CategoryIcons> categoryIcons;
  bool useCustomBackgrounds = false;
  std::vector<engine::Asset<engine::Sprite>> CustomBackgrounds;

 private:
  /// What a video is for, as analytics know it. One without a text for its success logs no outcome at all.
  struct Video {
    std::string_view name;
    std::string_view successLog;
  };

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void CreateWheel();
  void StartSpin(int table);
  void GiveAwardByAngle();
  void GrantPrize();
  void EndSpin();
  void AfterVideo(const Video& video, void (FortuneWheelManager::*reward)());
  void SpinForVideo();
  void ClaimAgain();
  void GiveVideoCoins();
  void ShowPreview(int piece) const;

  void CountUp() { StartRoutine(labels.UpdateRewardAmount()); }
  engine::AudioSource& Music() const;

  WheelLabels labels{rules};
  WheelPopup popup;
  WheelFlights flights;

  engine::Asset<engine::Template> pieceTemplate;
  engine::Asset<engine::AudioClip> LightMsic;    ///< The wheel has stopped.
  engine::Asset<engine::AudioClip> routateMsic;  ///< The pointer's tick.
  Ref<engine::CanvasImage> rewardImageHeader;    ///< With the text, the preview of the piece under the pointer.
  Ref<engine::CanvasText> rewardTextHeader;
  Ref<Node> headerHint;  ///< Stands in for the preview until the first spin.
  Ref<Node> getCoinsWindow;
  Ref<engine::CanvasButton> turnWheelButton;
  Ref<engine::CanvasButton> videoSpinButton;
  Ref<engine::CanvasButton> ui_close;
  Ref<engine::CanvasButton> GoldGetCoinsbtn;
  Ref<engine::CanvasButton> ui_getCoins_btn;
  Ref<engine::CanvasButton> ui_getCoinsClose_btn;
  Ref<engine::CanvasButton> ui_getCoinsClose_btn2;

  int rewardIndex = 0;  ///< The piece that the latest spin lands on.
  bool isStarted = false;
  bool isRewardDue = false;
  bool firtsSpin = true;
};

}  // namespace game
