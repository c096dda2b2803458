/*
 * Moves ready-made pictures by tween and changes no totals itself. The ticket's landing is passed
 * on to a callback, while the coins are for show only.
 */
#include "minigames/wheel/WheelFlights.h"

#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float kCoinDelay = 0.01F;
constexpr float kBurstReach = 300;
constexpr float kBurstTime = 0.4F;
constexpr float kCoinFlightTime = 0.2F;
constexpr float kCoinLag = 0.005F;  ///< How much longer each coin takes than the one before.

constexpr Vec3 kTicketStart{-213, 148, 0};
constexpr float kTicketPause = 0.1F;
constexpr float kTicketFlightTime = 0.8F;

}  // namespace

void WheelFlights::DeclareFields(Fields& fields) {
  fields.Require("GoldIcons", GoldIcons);
  fields.Require("GoldIconPositon", GoldIconPositon);
  fields.Require("TicketIcon", TicketIcon);
  fields.Require("TicketIconPositon", TicketIconPositon);
}

void WheelFlights::ShowCoins() {
  PanelTween().Delay(*this, kCoinDelay, [this] {
    GoldIcons->SetActive(true);
    for (int i = 0; i < GoldIcons->ChildCount(); ++i) BurstCoin(i);
  });
}

void WheelFlights::BurstCoin(int index) {
  Node& coin = GoldIcons->Child(index);
  // The coin may still be flying from an earlier burst, and two tweens would pull it to different
  // places.
  PanelTween().CancelOn(coin);
  coin.SetLocalPosition(kZero);
  const Vec3 scattered{Random().Range(-kBurstReach, kBurstReach), Random().Range(-kBurstReach, kBurstReach), 0};
  PanelTween().MoveLocal(*this, coin, scattered, kBurstTime).OnComplete([this, index] {
    // Coin 0 flies for 0.2 s and coin 10 for 0.25 s. The first to land hides the shared parent,
    // and with it the coins still on their way.
    const float seconds = kCoinFlightTime + kCoinLag * static_cast<float>(index);
    PanelTween()
        .Move(*this, GoldIcons->Child(index), GoldIconPositon->Position(), seconds)
        .SetEase(Ease::InQuad)
        .OnComplete([this] { GoldIcons->SetActive(false); });
  });
}

// The routine ends when the ticket sets off. `onArrival` runs about 1 s after the start, from two
// pauses of 0.1 s and a flight of 0.8 s, so the tween's callback keeps its own copy.
Routine WheelFlights::ShowTicket(Callback onArrival) {
  co_await Wait::Seconds(kTicketPause);
  TicketIcon->SetLocalPosition(kTicketStart);
  TicketIcon->SetActive(true);
  co_await Wait::Seconds(kTicketPause);
  PanelTween()
      .Move(*this, *TicketIcon, TicketIconPositon->Position(), kTicketFlightTime)
      .SetEase(Ease::InQuad)
      .OnComplete([this, onArrival] {
        TicketIcon->SetActive(false);
        onArrival();
      });
}

}  // namespace game
