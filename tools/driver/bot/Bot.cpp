/*
 * Plays a battle by choosing and carrying out one finger action after another. Play starts the
 * battle if need be and then calls Act until the battle or the time ends. Act has Choose ask
 * Tactics for an intent and turn it into an action, which Do performs through the driver; for a
 * novice, Delayed puts a queue in between. Lifting the finger is what strikes, so LetGo also keeps
 * the times before which a new touch or strike makes no sense.
 */
#include "driver/bot/Bot.h"

#include "data/tables/GameDataManager.h"
#include "driver/Driver.h"
#include "driver/bot/Novice.h"
#include "engine/host/QuitSignals.h"
#include "engine/host/Screen.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/Viewport.h"
#include "gameplay/level/PushGameCtr.h"
#include "gameplay/player/Player.h"
#include "gameplay/weapons/Weapon.h"

namespace game {

namespace {

constexpr std::string_view kStartControl = "touchBeginLoader";
constexpr std::string_view kUltimateControl = "skillButton";
constexpr int kStartAttempts = 5;  // The camera may be flying in, or a popup closing.
constexpr float kStartTime = 0.4F;

// The finger's distance from where it landed, in design units.
constexpr float kFullDrag = 70;
// A fifth of the full drag.
constexpr float kSlightDrag = 14;

// Just under the 22.5 degrees between two of the 16 headings that Tactics weighs.
constexpr float kAimedWithin = 22;  // Degrees.
constexpr float kStrikePause = 0.35F;
constexpr float kLostTouchTime = 0.6F;

constexpr int kUltimateCrowd = 12;
constexpr float kUltimateRadius = 4;
constexpr float kUltimateInterval = 8;

bool IsRunning() { return PushGameCtr::Singleton().state == BattleState::Running; }

/// A point down the middle of the window where a touch steers.
Vec2 FreePoint() {
  const Vec2 window = Service<engine::Viewport>().WindowSize();
  // The first height clear of the UI wins. In a window 1000 high these are 700, 550, 850 and 400
  // from the top, and the centre if all four are covered.
  for (const float height : {0.7F, 0.55F, 0.85F, 0.4F}) {
    const Vec2 point = window * Vec2(0.5F, height);
    if (!Service<engine::TouchRouter>().IsOverUi(engine::TheScreen().Flip(point))) return point;
  }
  return window / 2.0F;
}

}  // namespace

void Bot::Play(float seconds) {
  const double deadline = Time().Now() + seconds;
  // A script may have left the finger down, at a point this bot knows nothing of.
  if (driver->IsDown()) driver->Up();
  if (!IsRunning()) TapToStart();
  while (IsRunning() && Time().Now() < deadline && !engine::IsQuitSignalled()) Act();
  if (driver->IsDown()) driver->Up();
}

void Bot::TapToStart() const {
  for (int attempt = 0; attempt < kStartAttempts && !IsRunning(); ++attempt) {
    // Looks before tapping, because Driver::Tap throws when the control is out of reach. If no
    // attempt starts the battle, Play's loop ends at once.
    if (Driver::State().FindControl(kStartControl)) driver->Tap(kStartControl);
    driver->WaitUntil(IsRunning, kStartTime);
  }
}

void Bot::Act() {
  const PushGameCtr& flow = PushGameCtr::Singleton();
  Node* zone = flow.GetLevelObj(flow.curLevelId, flow.curLevelIndex);
  // Still runs a frame, or game time would stand still and Play would never reach its deadline.
  if (!zone || !Player::Singleton->IsStart()) return driver->RunFrame();
  // Tactics belong to one zone, so entering the next builds them anew.
  if (!tactics || tactics->Zone() != zone) tactics.emplace(*zone, novice);
  const Action chosen = Choose();
  Do(novice ? Delayed(chosen) : chosen);
}

Bot::Action Bot::Choose() {
  using Kind = Action::Kind;
  const Player& player = *Player::Singleton;
  const double now = Time().Now();
  const bool isFree = player.state != Player::PlayerState::hitback && player.dragMoveAnim == Player::DragMoveAnim::walk;
  // Comes before the test for the ultimate, since Decide refreshes the list that EnemiesWithin
  // counts.
  const Intent intent = tactics->Decide(isFree && now >= nextStrike);
  const bool canLetGo = tactics->CanLetGo(kStrikePause);
  const bool isAimed = intent.isAiming && engine::AngleBetween(player.node().Forward(), intent.heading) < kAimedWithin;
  // The finger is down but the player has not taken it as a drag, though free to. Lifting it lets
  // Steer land a fresh touch.
  const bool isTouchLost = driver->IsDown() && !player.isDrag && isFree && now > landedAt + kLostTouchTime;

  if (canLetGo && isFree && now >= nextUltimate && tactics->EnemiesWithin(kUltimateRadius) >= kUltimateCrowd) {
    return {.kind = Kind::UseUltimate};
  }
  if (driver->IsDown() && (isTouchLost || (canLetGo && (isAimed || intent.heading == kZero)))) {
    return {.kind = Kind::LetGo};
  }
  if (intent.heading != kZero) return {.kind = Kind::Steer, .intent = intent};
  // It cannot stop facing this way, so it backs off first.
  if (driver->IsDown())
    return {.kind = Kind::Steer, .intent = {.heading = -player.node().Forward(), .isCautious = true}};
  return {};
}

Bot::Action Bot::Delayed(const Action& chosen) {
  const double now = Time().Now();
  seen.push_back({.at = now, .action = chosen});
  // Until something is due, the finger goes on as it was.
  Action due;
  // Of several choices that are due, the latest wins. One made at 10 seconds is carried out at
  // 10.3; the half frame keeps a rounding error from putting it off by another frame.
  while (!seen.empty() && seen.front().at <= now - Novice::kSightDelay + kFixedStep / 2) {
    due = seen.front().action;
    seen.pop_front();
  }
  return due;
}

void Bot::Do(const Action& action) {
  switch (action.kind) {
    case Action::Kind::UseUltimate:
      // Tested again because a delayed choice may be stale: a novice can queue many of these
      // before the first is carried out.
      if (Time().Now() >= nextUltimate) return UseUltimate();
      break;
    case Action::Kind::LetGo:
      if (driver->IsDown()) return LetGo();
      break;
    case Action::Kind::Steer: return Steer(action.intent);
    case Action::Kind::Hold: break;
  }
  driver->RunFrame();
}

void Bot::Steer(const Intent& intent) {
  if (driver->IsDown()) {
    const float drag = (intent.isCautious ? kSlightDrag : kFullDrag) * Service<engine::Viewport>().PixelsPerUnit();
    const Vec3 heading = Misjudged(intent.heading);
    // Window y grows downwards, so a heading along +z moves the finger up.
    driver->Move(anchor + Vec2(heading.x, -heading.z) * drag);
  } else if (Time().Now() < nextTouch) {
    driver->RunFrame();
  } else {
    anchor = FreePoint();
    landedAt = Time().Now();
    // Makes the new touch take a fresh steering error instead of the last one's.
    judgedAt = 0;
    driver->Down(anchor);
  }
}

Vec3 Bot::Misjudged(const Vec3& heading) {
  if (!novice) return heading;
  const double now = Time().Now();
  // One error holds for a while; drawn anew in each frame, the errors would largely cancel out.
  if (now >= judgedAt + Novice::kJudgement) {
    error = novice->SteeringError();
    judgedAt = now;
  }
  return Yaw(error) * heading;
}

void Bot::LetGo() {
  driver->Up();
  const double now = Time().Now();
  // Before the cooldown is over, lifting counts as no strike and the times stay as they are.
  if (now < nextStrike) return;
  // A strike without its row in the tables, or a hero with nothing in hand, has no wind-up and no cooldown, in the
  // game as here.
  const t_weaponBean* weapon = Player::Singleton->weapon->weaponConfig;
  const int skillId = weapon ? weapon->m_skill2 : 0;
  if (const t_skillBean* strike = GameDataManager::Instance().t_skillContainer.GetBean(skillId)) {
    // With a wind-up of 0.5 and a cooldown of 2, letting go at 10 allows a touch from 10.5 and a
    // strike from 12.
    nextTouch = now + strike->m_singTime;
    nextStrike = now + strike->m_cd;
  }
  tactics->Struck();
}

void Bot::UseUltimate() {
  // Set before the button is looked for, so a missing button also waits out the interval.
  nextUltimate = Time().Now() + kUltimateInterval;
  // Through LetGo and not left to the tap, so that the strike this may cause is entered in the
  // times.
  if (driver->IsDown()) LetGo();
  if (Driver::State().FindControl(kUltimateControl)) driver->Tap(kUltimateControl);
}

}  // namespace game
