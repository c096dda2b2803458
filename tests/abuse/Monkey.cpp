/*
 * Plays the game with random input, then finds the way back to a running level. Rampage draws one
 * weighted habit after another until its time is up, and the habits act through the driver, or
 * through posted events for a second finger. A habit may leave a finger down or the window at an
 * odd size, so ReturnToPlay puts both right before it starts tapping. All choices come from one
 * random stream, so an added or dropped draw changes everything that follows it.
 */
#include "abuse/Monkey.h"

#include <algorithm>
#include <array>

#include "engine/base/GameClock.h"
#include "engine/host/Screen.h"
#include "gameplay/player/Player.h"

namespace game {
namespace {

using Kind = engine::InputEvent::Kind;

constexpr int kThumb = 1;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr std::array kClockJumps{1.0, 90.0, kHour, 15 * kHour, kDay, 7 * kDay, 366 * kDay, 20'000 * kDay};
// The first size is also the one ReturnToPlay goes back to, so it must stay a size at which the
// game can be played.
constexpr std::array<std::array<int, 2>, 6> kWindowSizes{
    {{540, 960}, {270, 585}, {640, 360}, {64, 64}, {64, 900}, {900, 64}}};
// Includes the largest 32-bit integer and a number that does not fit into one.
constexpr std::array kTypedTexts{"1", "7", "25", "-3", "2147483647", "99999999999", "金币", " "};

/// Enough to sit through a spin of the wheel and every result screen, several times over.
constexpr float kPatience = 300;
constexpr float kGlance = 0.5F;

/// Whether a player who wants to get on with the game would try this control first.
bool LooksLikeTheWayOn(std::string path) {
  constexpr std::array kWords{"close", "back", "next", "restart", "giveup", "give_up", "notry", "touchbegin"};
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
  // Only the last part of the path is searched, so a parent called "background" does not count as
  // "back". Without a slash, rfind gives npos, and adding 1 wraps it to 0, which searches the
  // whole path.
  const std::size_t name = path.rfind('/') + 1;
  return std::ranges::any_of(kWords, [&](const char* word) { return path.find(word, name) != std::string::npos; });
}

// Read afresh on each call, because Resize changes it during a run.
Vec2 WindowSize() { return {engine::TheScreen().width, engine::TheScreen().height}; }

}  // namespace

void Monkey::Rampage(float seconds) {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  constexpr std::array<Habit, 17> kHabits{{
      {24, &Monkey::TapControl},
      {10, &Monkey::HammerControl},
      {10, &Monkey::TapTwoControls},
      {2, &Monkey::HoldControl},
      {8, &Monkey::TapAnywhere},
      {8, &Monkey::Drag},
      {3, &Monkey::Pinch},
      {3, &Monkey::LeaveFingerDown},
      {2, &Monkey::UseKeyboard},
      {8, &Monkey::Play},
      {10, &Monkey::Idle},
      {2, &Monkey::Stutter},
      {3, &Monkey::LoseFocus},
      {1, &Monkey::Minimise},
      {3, &Monkey::JumpClock},
      {2, &Monkey::Resize},
      {1, &Monkey::Look},
  }};
  // Each habit is entered as often as its weight says. The weights add up to 100, so TapControl,
  // with 24, is drawn about 24 times in a hundred.
  std::vector<void (Monkey::*)()> urges;
  for (const Habit& habit : kHabits) urges.insert(urges.end(), static_cast<std::size_t>(habit.weight), habit.act);
  // The time is looked at only between habits, so the last one may run past the end.
  for (const double end = Time().Realtime() + seconds; Time().Realtime() < end;) (this->*chance.Pick(urges))();
}

bool Monkey::ReturnToPlay() {
  if (driver->IsDown()) driver->Up();
  driver->Resize(kWindowSizes[0][0], kWindowSizes[0][1]);
  // Cells of a list share a path, so their places tell them apart.
  std::map<std::tuple<std::string, float, float>, int> tries;
  const auto triesOf = [&](const GameState::Control& control) -> int& {
    return tries[{control.path, control.point.x, control.point.y}];
  };
  // The control with the lowest figure is tapped next. A likely one costs 0, 1, 2, 3 and so on as
  // its tries add up, any other 4, 8, 12. A likely control thus gets four taps before an untried
  // other draws level at 4, and no control is shut out for good.
  const auto reluctance = [&](const GameState::Control& control) {
    return LooksLikeTheWayOn(control.path) ? triesOf(control) : 4 * (triesOf(control) + 1);
  };
  // The wait sits in the loop's step, so it also runs after the continue below, and time passes
  // while there is nothing to tap.
  for (const double end = Time().Realtime() + kPatience; Time().Realtime() < end; driver->Wait(kGlance)) {
    if (Driver::State().battle == "Running" && HeroFollowsFinger()) return true;
    const std::vector<GameState::Control> controls = Driver::State().controls;
    if (controls.empty()) continue;
    const GameState::Control& control = *std::ranges::min_element(controls, {}, reluctance);
    ++triesOf(control);
    driver->Tap(control.point);
  }
  return false;
}

// Tells whether play has really resumed by dragging from a point low in the middle, (270, 672) in
// a window of 540 by 960. The direction is random, so a hero who is blocked one way may pass at
// the next call. The finger is lifted whatever the outcome.
bool Monkey::HeroFollowsFinger() {
  constexpr float kDrag = 60;
  constexpr float kStep = 0.1F;
  const Vec2 anchor = WindowSize() * Vec2(0.5F, 0.7F);
  const Vec3 start = Driver::State().player.position;
  driver->Down(anchor);
  driver->Move(anchor + engine::Normalized(chance.InsideUnitCircle()) * kDrag);
  const auto hasStepped = [&] {
    const Player& hero = *Player::Singleton;
    return hero.isDrag && hero.state != Player::PlayerState::dead &&
           Length(Flat(hero.node().Position() - start)) > kStep;
  };
  const bool follows = driver->WaitUntil(hasStepped, kGlance);
  driver->Up();
  return follows;
}

void Monkey::TapControl() { driver->Tap(PickControl()); }

void Monkey::HammerControl() {
  const Vec2 point = PickControl();
  for (int taps = chance.Range(2, 6); taps > 0; --taps) driver->Tap(point);
}

void Monkey::TapTwoControls() {
  const Vec2 first = PickControl();
  const Vec2 second = PickControl();
  PostThumb(Kind::Press, second);
  driver->Down(first);
  // Decided before either finger lifts: they let go together, or the first goes and the second
  // stays down a while longer.
  const bool liftsTogether = chance.Range(0, 2) == 0;
  if (!liftsTogether) {
    driver->Up();
    driver->Wait(chance.Unit());
  }
  PostThumb(Kind::Release, second);
  // The posted release arrives with a frame, so one is run here when the first finger is already
  // up.
  liftsTogether ? driver->Up() : driver->RunFrame();
}

void Monkey::HoldControl() {
  driver->Down(PickControl());
  driver->Wait(chance.Range(0.5F, 1.5F));
  driver->Up();
}

void Monkey::TapAnywhere() { driver->Tap(PickPoint()); }

void Monkey::Drag() {
  const Vec2 from = chance.Range(0, 2) == 0 ? PickControl() : PickPoint();
  const Vec2 to = PickPoint();
  driver->Down(from);
  // Counts from 1 because the finger is already at the start: four frames move it to 1/4, 1/2, 3/4
  // and the whole of the way.
  for (int frame = 1, frames = chance.Range(1, 20); frame <= frames; ++frame) {
    driver->Move(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  driver->Wait(chance.Range(0.0F, 1.5F));
  driver->Up();
}

void Monkey::Pinch() {
  PostThumb(Kind::Press, PickPoint());
  driver->Down(PickPoint());
  for (int frames = chance.Range(1, 15); frames > 0; --frames) {
    PostThumb(Kind::Move, PickPoint());
    driver->Move(PickPoint());
  }
  PostThumb(Kind::Release, PickPoint());
  driver->Up();
}

// The finger stays down for whatever habit comes next, which may press again or let it go.
void Monkey::LeaveFingerDown() {
  driver->Down(PickControl());
  if (chance.Range(0, 2) == 0) driver->Move(PickPoint());
}

void Monkey::UseKeyboard() {
  driver->Type(chance.Pick(kTypedTexts));
  driver->PressKey(static_cast<engine::Key>(chance.Range(0, engine::kKeyCount)));
}

void Monkey::Play() { driver->Play(chance.Range(1.0F, 15.0F)); }

// The cube favours short waits: a draw of 0.5 gives 0.375 seconds, and only draws close to 1 come
// near 3 seconds.
void Monkey::Idle() { driver->Wait(std::pow(chance.Unit(), 3.0F) * 3); }

void Monkey::Stutter() {
  constexpr std::array kFrameTimes{0.0F, 0.001F, 0.03F, 0.1F, 0.5F};
  // Goes to the app directly, so that the length of each frame can be chosen, down to none at all.
  for (int frames = chance.Range(1, 12); frames > 0; --frames) driver->App().RunFrame(chance.Pick(kFrameTimes));
}

void Monkey::LoseFocus() {
  driver->SetFocus(false);
  if (chance.Range(0, 2) == 0) Idle();
  driver->SetFocus(true);
}

void Monkey::Minimise() {
  driver->SetFocus(false);
  driver->App().SetPaused(true);
  // The clock moves while the game is paused, so the game finds another time when it wakes.
  JumpClock();
  driver->App().SetPaused(false);
  driver->SetFocus(true);
}

void Monkey::JumpClock() {
  const double seconds = chance.Pick(kClockJumps);
  Driver::ShiftClock(chance.Range(0, 2) == 0 ? seconds : -seconds);
}

void Monkey::Resize() {
  const std::array<int, 2>& size = chance.Pick(kWindowSizes);
  driver->Resize(size[0], size[1]);
}

void Monkey::Look() { driver->App().DrawOffscreen(); }

// Draws two controls and takes the one touched less, which favours neglected ones without always
// choosing the least touched. The lookup enters a new path with a count of 0, so Touched also
// lists controls that were drawn but never aimed at.
Vec2 Monkey::PickControl() {
  const std::vector<GameState::Control> controls = Driver::State().controls;
  if (controls.empty()) return PickPoint();
  const GameState::Control* first = &chance.Pick(controls);
  const GameState::Control* second = &chance.Pick(controls);
  const GameState::Control* control = touched[first->path] <= touched[second->path] ? first : second;
  // The ultimate's button is alone through every battle, and a hero who kept pressing it would never lose.
  if (controls.size() == 1 && chance.Range(0, 4) != 0) return PickPoint();
  ++touched[control->path];
  return control->point;
}

/// A held mouse reports from beyond the window too.
Vec2 Monkey::PickPoint() { return WindowSize() * Vec2{chance.Range(-0.05F, 1.05F), chance.Range(-0.05F, 1.05F)}; }

// The point is flipped by the screen first, so callers use the same coordinates here as with the
// driver.
void Monkey::PostThumb(Kind kind, const Vec2& point) {
  engine::TheInput().Post({kind, kThumb, engine::TheScreen().Flip(point)});
}

}  // namespace game
