/*
 * Drives the game frame by frame: input is posted as events, and the frame run next lets the game
 * take them in. Touches go through PostFinger, which sends the remembered point, so Up releases
 * where Down or Move left the finger. Waiting means running frames until a condition holds or
 * their number is used up.
 */
#include "driver/Driver.h"

#include <stdexcept>

#include "driver/bot/Bot.h"
#include "engine/base/GameClock.h"
#include "engine/host/Picture.h"
#include "engine/host/QuitSignals.h"
#include "engine/host/Screen.h"

namespace game {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

Driver::Driver(const engine::Options& options) : application(options), seed(options.seed.value_or(0)) {
  application.LoadScene(options.scene);
  RunFrame();
}

void Driver::RunFrame() { application.RunFrame(engine::kFixedStep); }

void Driver::Wait(float seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const engine::Delegate<bool()>& condition, float seconds) {
  // The condition is tested before each frame and once more after the last, so 0 seconds still
  // tests it but runs nothing. At a sixtieth of a second a frame, 0.4 seconds are 24 frames.
  for (long frames = std::lround(seconds / engine::kFixedStep); !condition(); --frames) {
    if (frames <= 0 || engine::IsQuitSignalled()) return false;
    RunFrame();
  }
  return true;
}

void Driver::Down(const Vec2& point) {
  // There is one finger, so a second press first lifts it, which takes a frame of its own.
  if (isDown) Up();
  isDown = true;
  finger = point;
  PostFinger(Kind::Press);
}

void Driver::Move(const Vec2& point) {
  finger = point;
  PostFinger(Kind::Move);
}

void Driver::Up() {
  isDown = false;
  PostFinger(Kind::Release);
}

void Driver::PostFinger(Kind kind) {
  engine::TheInput().Post({kind, 0, engine::TheScreen().Flip(finger)});
  RunFrame();
}

void Driver::Tap(const Vec2& point) {
  Down(point);
  Up();
}

void Driver::Tap(std::string_view name) {
  const GameState state = State();
  const GameState::Control* control = state.FindControl(name);
  if (!control) throw std::runtime_error("no control within reach is named " + std::string(name));
  Tap(control->point);
}

// The Bot lives for this call alone; what a novice has learnt stays in the driver and carries over
// to the next call.
void Driver::Play(float seconds) { Bot(*this, novice ? &*novice : nullptr).Play(seconds); }

void Driver::SetNovice(bool isNovice) {
  // Its own stream, so that the game draws the same whoever plays it.
  if (isNovice) {
    novice.emplace(seed);
  } else {
    novice.reset();
  }
}

void Driver::PressKey(engine::Key key) {
  // Down and up fall in separate frames, so the game sees the key held for one.
  for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
    engine::TheInput().Post({kind, static_cast<int>(key)});
    RunFrame();
  }
}

void Driver::Type(const std::string& text) {
  engine::TheInput().Post({.kind = Kind::Text, .text = text});
  RunFrame();
}

void Driver::ShiftClock(double seconds) { engine::Service<engine::WallClock>().Shift(seconds); }

void Driver::SetFocus(bool isFocused) {
  application.SetFocus(isFocused);
  // Losing focus forgets the finger without posting a release, and regaining it does not put the
  // finger back.
  isDown = isDown && isFocused;
}

void Driver::Resize(int width, int height) {
  application.Resize(width, height);
  RunFrame();
}

void Driver::Shot(const std::string& file) { application.Screenshot().SavePng(file); }

}  // namespace game
