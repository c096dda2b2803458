/*
 * Runs the wheel panel's spin cycle. TurnWheel and SpinForVideo both lead to StartSpin, which
 * draws the final angle and so fixes the winning piece before the wheel moves. OnFrame advances
 * the motion until it reports the stop, and GiveAwardByAngle then pays at once and, for all but
 * the quiet piece, opens the popup. A claim therefore only closes the popup, unless a video makes
 * ClaimAgain pay a second time. isStarted covers the spin and its popup, isRewardDue the short gap
 * between a finished video and its reward, and either one locks the buttons.
 */
#include "minigames/wheel/FortuneWheelManager.h"

#include <utility>

#include "core/services/Tolvar.h"
#include "core/services/Velmora.h"
#include "data/progress/GameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/CanvasButton.h"
#include "engine/ui/canvas/CanvasImage.h"
#include "engine/ui/canvas/CanvasText.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "resources/sound/SoundManager.h"
#include "screens/hud/MainWindow.h"
#include "screens/hud/VelmoraUI.h"
#include "ui/UIManager.h"
#include "ui/WinResConfig.h"

namespace game {
namespace {

const engine::ComponentClass<FortuneWheelManager> kClass("FortuneWheelManager");

constexpr Vec3 kSlideStart{0, -1548, 0};
constexpr float kSlideTime = 0.4F;
constexpr int kGrandMarkChild = 4;
constexpr float kVideoRewardDelay = 0.01F;
constexpr int kVideoCoins = 50;

}  // namespace

void FortuneWheelManager::DeclareFields(Fields& fields) {
  rules.DeclareFields(fields);
  motion.DeclareFields(fields);
  labels.DeclareFields(fields);
  popup.DeclareFields(fields);
  flights.DeclareFields(fields);
  fields.Require("PiecesOfWheel", PiecesOfWheel);
  fields.Add("categoryIcons", categoryIcons);
  fields.Add("useCustomBackgrounds", useCustomBackgrounds);
  fields.Add("CustomBackgrounds", CustomBackgrounds);
  fields.Require("pieceTemplate", pieceTemplate);
  fields.Require("LightMsic", LightMsic);
  fields.Require("routateMsic", routateMsic);
  fields.Require("rewardImageHeader", rewardImageHeader);
  fields.Require("rewardTextHeader", rewardTextHeader);
  fields.Require("headerHint", headerHint);
  fields.Require("getCoinsWindow", getCoinsWindow);
  fields.Require("turnWheelButton", turnWheelButton);
  fields.Require("videoSpinButton", videoSpinButton);
  fields.Require("ui_close", ui_close);
  fields.Require("GoldGetCoinsbtn", GoldGetCoinsbtn);
  fields.Require("ui_getCoins_btn", ui_getCoins_btn);
  fields.Require("ui_getCoinsClose_btn", ui_getCoinsClose_btn);
  fields.Require("ui_getCoinsClose_btn2", ui_getCoinsClose_btn2);
}

// OnWake gives none of these four a click listener. They are offered by name instead, so a name
// changed here must change wherever it is used.
void FortuneWheelManager::DeclareActions(Actions& actions) {
  actions.Add("TurnWheel2", &FortuneWheelManager::TurnWheel2);
  actions.Add("ClaimReward", &FortuneWheelManager::ClaimReward);
  actions.Add("ClaimReward2", &FortuneWheelManager::ClaimReward2);
  actions.Add("AddTicket", &FortuneWheelManager::AddTicket);
}

void FortuneWheelManager::OnWake() {
  // Must come before CreateWheel, whose pieces read their prizes through `ins` in
  // PieceObject::SetValues.
  if (!ins) ins = this;
  rules.ClearTickets();
  CountUp();
  CreateWheel();
  ui_close->onClick.Add({this, &FortuneWheelManager::OnCloseClick});
  ui_getCoins_btn->onClick.Add({this, &FortuneWheelManager::OnGetCoinsBtn});
  GoldGetCoinsbtn->onClick.Add({this, &FortuneWheelManager::OpenGetCoinsWindow});
  ui_getCoinsClose_btn->onClick.Add({this, &FortuneWheelManager::OnGetCoinsCloseBtn});
  ui_getCoinsClose_btn2->onClick.Add({this, &FortuneWheelManager::OnGetCoinsCloseBtn});
  turnWheelButton->onClick.Add({this, &FortuneWheelManager::TurnWheel});
  rules.CheckWeek();
}

void FortuneWheelManager::CreateWheel() {
  // Every piece sits at the wheel's centre and is only turned, by its index times the piece angle,
  // so piece 0 stays unturned. The node names count from 1, the indexes from 0.
  for (int k = 0; k < WheelOdds::kPieceCount; ++k) {
    Node* piece = pieceTemplate->Instantiate(&motion.Wheel());
    if (!piece) return;
    if (k == WheelOdds::kGrandPiece) piece->Child(kGrandMarkChild).SetActive(true);
    piece->SetName("Piece " + std::to_string(k + 1));
    piece->SetLocalPosition(kZero);
    piece->SetEuler({0, 0, WheelOdds::kPieceAngle * static_cast<float>(k)});
    piece->Require<PieceObject>().SetValues(k);
  }
}

void FortuneWheelManager::OnEnable() {
  if (SoundManager::Instance) SoundManager::Instance->Hush(true);
  Music().Play();
  Node& slide = *node().Parent();
  slide.SetLocalPosition(kSlideStart);
  PanelTween().MoveLocalY(*this, slide, 0, kSlideTime);

  rules.Refresh();
  // The next count starts from here, so coins that came in while the panel was closed show at once
  // and are not counted up later.
  labels.previousGold = WheelRules::Coin();
  labels.RefreshCoinText();
  labels.RefreshTicketText();
  labels.ShowPrice();
}

void FortuneWheelManager::OnDisable() {
  if (SoundManager::Instance) SoundManager::Instance->Hush(false);
}

void FortuneWheelManager::OnFrame() {
  // The award comes before the buttons below, so the quiet piece, which clears isStarted, can free
  // them in this same frame.
  if (motion.Advance()) {
    popup.PlaySound(LightMsic);
    GiveAwardByAngle();
  }
  for (const Ref<engine::CanvasButton>& button : {turnWheelButton, videoSpinButton, ui_close}) {
    button->SetInteractable(!IsBusy());
  }
}

void FortuneWheelManager::OnQuit() {
  // Once the wheel has stopped, GiveAwardByAngle has paid, and paying again with the popup open
  // would double the prize. While it turns, rewardIndex already holds the result.
  if (!motion.IsTurning()) return;
  GrantPrize();
  GameData::Singleton().Save();
}

void FortuneWheelManager::TurnWheel() {
  if (IsBusy()) return;
  if (!rules.CanAffordSpin()) {
    OpenGetCoinsWindow();
    return;
  }
  labels.ShowPrice();
  // Noted before PayForSpin takes the price, so the labels run down from the old amounts.
  // StartSpin begins that count before the payment, which works because the count reads the
  // current totals again on each pass.
  labels.previousGold = WheelRules::Coin();
  labels.previousMoney = rules.Tickets();
  StartSpin(rules.TakePaidTable());
  rules.PayForSpin();
}

void FortuneWheelManager::TurnWheel2() {
  if (!IsBusy()) AfterVideo({"WheelSpin", "广告完成"}, &FortuneWheelManager::SpinForVideo);
}

void FortuneWheelManager::SpinForVideo() {
  labels.ShowPrice();
  labels.previousMoney = rules.Tickets();
  // The video is the price, so there is no PayForSpin, and the draw uses a fixed table instead of
  // the one from TakePaidTable.
  StartSpin(WheelOdds::kLuckyTable);
}

void FortuneWheelManager::StartSpin(int table) {
  const float finalAngle = rules.DrawSpin(table);
  // The prize follows from the drawn angle alone, not from the pins that the pointer meets on the
  // way.
  rewardIndex = WheelOdds::PieceAt(WheelOdds::RestAngle(finalAngle));
  motion.Start(finalAngle);
  isStarted = true;
  if (std::exchange(firtsSpin, false)) ShowPreview(WheelOdds::kOutfitPiece);
  CountUp();
}

void FortuneWheelManager::GiveAwardByAngle() {
  ShowPreview(rewardIndex);
  const bool hasPopup = rewardIndex != WheelOdds::kQuietPiece;
  // The outfit at stake is read here, before GrantPrize, so the popup is given the one that stood
  // before the payment.
  if (hasPopup) StartRoutine(popup.RewardPopup(rewardIndex, PiecesOfWheel.at(rewardIndex), rules.OutfitAtStake()));
  isStarted = hasPopup;
  GrantPrize();
  labels.RefreshCoinText();
  // No claim follows to count this prize up.
  if (!hasPopup) labels.RefreshTicketText();
}

void FortuneWheelManager::GrantPrize() {
  const PieceFeatures& piece = PiecesOfWheel.at(rewardIndex);
  rules.Grant(piece.rewardCategory, piece.rewardAmount);
  labels.ShowPrice();
}

void FortuneWheelManager::ClaimReward() {
  // The prize was paid when the wheel stopped, so a plain claim only ends the spin. It is refused
  // while a video's reward is due, because ClaimAgain still needs rewardIndex and will end the
  // spin itself.
  if (popup.IsOpen() && !isRewardDue) EndSpin();
}

void FortuneWheelManager::ClaimReward2() {
  if (popup.IsOpen()) AfterVideo({"WheelMulti", "广告成功"}, &FortuneWheelManager::ClaimAgain);
}

void FortuneWheelManager::ClaimAgain() {
  GrantPrize();
  EndSpin();
}

void FortuneWheelManager::EndSpin() {
  isStarted = false;
  popup.Close();
  flights.ShowCoins();
  CountUp();
}

void FortuneWheelManager::OnGetCoinsBtn() { AfterVideo({"WheelMoney", ""}, &FortuneWheelManager::GiveVideoCoins); }

void FortuneWheelManager::GiveVideoCoins() {
  WheelRules::AddCoins(kVideoCoins);
  flights.ShowCoins();
  OnGetCoinsCloseBtn();
  // Moves the start of the next count past the 50 coins, so the label jumps to the new total and
  // does not run through them again later.
  labels.previousGold = WheelRules::Coin();
  labels.RefreshCoinText();
}

// The callbacks copy `video` because the callers pass a temporary that is gone once this method
// returns. Its string views outlive that only because they point at literals, so a name built at
// run time would not do here.
void FortuneWheelManager::AfterVideo(const Video& video, void (FortuneWheelManager::*reward)()) {
  if (isRewardDue) return;
  const auto report = [video](std::string_view event, std::string_view outcome) {
    Tolvar::Instance().TolvarGet(event, video.name);
    if (!video.successLog.empty()) LogInfo("{}", outcome);
  };
  const auto onCompleted = [this, video, reward, report] {
    isRewardDue = true;
    After(kVideoRewardDelay, [this, video, reward, report] {
      // Cleared in the same call that pays the reward. SpinForVideo sets isStarted before that
      // call ends, so no frame finds the panel idle between the video and its spin.
      isRewardDue = false;
      (this->*reward)();
      report("Video_Finish", video.successLog);
    });
  };
  Tolvar::Instance().TolvarGet("Video", video.name);
  Velmora::Instance().ShowVideoAd(
      onCompleted, {}, [report] { report("Video_Close", "广告关闭"); },
      [report] { report("Video_Error", "广告错误"); });
}

void FortuneWheelManager::OnCloseClick() {
  if (IsBusy()) return;
  SoundManager::Instance->BGBPlay(true);
  UIManager::Singleton().SendWindowMessage(WinResConfig::MainWindow.comName, MainWindow::kRefreshCoins);
  Music().Stop();
  GameData::Singleton().Save();
  Player::Singleton->CheckSwitchSkinOrWeapon();
  VelmoraUI& overlay = *VelmoraUI::instance;
  // Read after CheckSwitchSkinOrWeapon, so if that call sets the flag, NextStart is held back.
  if (!overlay.isWeaponWindowOpening) PushGameCtr::Singleton().NextStart();
  overlay.HideSpinWindow();
  overlay.isSpinWindowOpening = false;
}

void FortuneWheelManager::AddFreeSpin() {
  rules.AddFreeSpin();
  labels.RefreshTicketText();
}

void FortuneWheelManager::AddTicket() {
  rules.AddTicket();
  labels.ShowPrice(true);
}

void FortuneWheelManager::ShowTicket() {
  // The ticket is added only on landing, so the count starts as the picture reaches the counter.
  StartTask(flights.ShowTicket([this] {
    rules.AddTicket();
    CountUp();
  }));
}

void FortuneWheelManager::GetPlayerProgress() {
  rules.ClearTickets();
  CountUp();
}

void FortuneWheelManager::TickOnto(int piece) const {
  popup.PlaySound(routateMsic);
  ShowPreview(piece);
}

void FortuneWheelManager::ShowPreview(int piece) const {
  const PieceFeatures& features = PiecesOfWheel.at(piece);
  // PieceObject::SetValues may have replaced this icon with that of its category, so the preview
  // matches the wedge.
  rewardImageHeader->SetSprite(features.rewardIcon);
  rewardTextHeader->SetText(std::to_string(features.rewardAmount));
  rewardImageHeader->node().SetActive(true);
  rewardTextHeader->node().SetActive(true);
  headerHint->SetActive(false);
}

engine::AudioSource& FortuneWheelManager::Music() const { return node().Parent()->Require<engine::AudioSource>(); }

}  // namespace game
