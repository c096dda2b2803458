/*
 * Opens the window and its OpenGL ES context through SDL, and turns SDL's events into the engine's
 * input. The constructor starts the video system, makes the window and then the context, and on a
 * display also measures the screen. PollEvents drains the queue: events about the window change
 * the state it returns or measure the screen anew, while pointers, keys and text are posted to
 * TheInput, with positions in pixels from the bottom left. Teardown runs the other way, context
 * first and video last.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <malloc.h>
#include <sched.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/host/Options.h"
#include "engine/host/QuietTerminal.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

using Kind = InputEvent::Kind;

// Touches are numbered from 1 up, so the mouse can act as a finger of its own.
constexpr int kMouseFinger = 0;
constexpr int kTitleBarHeight = 60;
constexpr float kOrdinaryDpi = 96;
constexpr float kCentimetresPerInch = 2.54F;

constexpr const char* kIconFile = "icon.png";
/// In pixels. Ours is 128 across and desktops show icons at 256 at most; a header may claim anything, and decoding a
/// claim of 16384 across would take a gigabyte.
constexpr int kLongestIconSide = 512;

// Only for use once the video system is up: before that SDL returns a null name, which cannot be
// compared as text.
bool IsDriver(std::string_view name) { return SDL_GetCurrentVideoDriver() == name; }

/// The software rasteriser starts a thread for each core, so the game's own thread, which feeds it, would have to share
/// a core with one of them and fall behind. This leaves it one, unless the player has chosen a number.
void LeaveACoreToTheGame() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof(cores), &cores) != 0 || CPU_COUNT(&cores) < 3) return;
  setenv("LP_NUM_THREADS", std::to_string(CPU_COUNT(&cores) - 1).c_str(), 0);
}

/// Displays report all manner of nonsense, so only a plausibly dense one counts as more than ordinary.
float DisplayDensity(int display) {
  // Starts at the ordinary value, so a display that gives no answer counts as 1. Otherwise 192 dpi
  // gives 2, and 600 gives 6.25, cut to 4.
  float dpi = kOrdinaryDpi;
  SDL_GetDisplayDPI(display, nullptr, nullptr, &dpi);
  return std::clamp(dpi / kOrdinaryDpi, 1.0F, 4.0F);
}

/// The screen's default shape, as large as is comfortable on this display.
SDL_Point DefaultSize() {
  const Screen shape;
  // Rounds down to half steps: a density of 1.7 gives 1.5, so 810 x 1440. If only 1040 of height
  // is usable, (1040 - 60) / 960 lowers that to about 1.02, so 551 x 980.
  float scale = std::floor(DisplayDensity(0) * 2) / 2;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    scale = std::min(scale, static_cast<float>(usable.h - kTitleBarHeight) / shape.Size().y);
  }
  const Vec2 size = glm::round(shape.Size() * scale);
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

/// A software rasteriser allocates and frees megabytes each frame. Handed back to the system in between, they would
/// cost more in page faults than the drawing itself.
void KeepFreedMemory() {
#ifdef __GLIBC__
  constexpr int kMegabyte = 1 << 20;
  // Setting either threshold ends glibc's own adjustment of them, so both are given. Blocks below
  // a megabyte then come from the heap, which is trimmed only when more than 64 megabytes lie free
  // at its top.
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, kMegabyte);
#endif
}

SDL_Window* CreateWindow(const Options& options) {
  KeepFreedMemory();
  // SDL consults these attributes as it creates the window and the context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const SDL_Point size = options.width > 0 ? SDL_Point{options.width, options.height} : DefaultSize();
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void SetIcon(SDL_Window& window) try {
  const std::string file = BuiltIn().ReadFile(kIconFile).value_or("");
  const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
  int width = 0;
  int height = 0;
  if (stbi_info_from_memory(bytes, static_cast<int>(file.size()), &width, &height, nullptr) &&
      std::max(width, height) > kLongestIconSide) {
    throw ContentError(fmt::format("{}: {} x {} is larger than an icon may be", kIconFile, width, height));
  }
  stbi_uc* pixels =
      stbi_load_from_memory(bytes, static_cast<int>(file.size()), &width, &height, nullptr, STBI_rgb_alpha);
  if (!pixels) return;
  // The surface borrows the pixels and SDL copies them for the icon, so the pixels are freed last.
  // Four channels were asked for above, hence 32 bits and rows of width * 4 bytes.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(&window, icon);
  SDL_FreeSurface(icon);
  stbi_image_free(pixels);
} catch (const ContentError& error) {
  // The window does without one.
  Fault("{}", error.what());
}

std::optional<Key> ToKey(SDL_Keycode code) {
  // Needs the letters of Key, and its digits, to run in order without gaps, as SDL's codes do:
  // SDLK_c lies 2 past SDLK_a and gives Key::A + 2.
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + code - SDLK_0);
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return std::nullopt;
  }
}

void HandleKey(const SDL_KeyboardEvent& event) {
  if (const std::optional<Key> key = ToKey(event.keysym.sym)) {
    TheInput().Post({event.state == SDL_PRESSED ? Kind::KeyDown : Kind::KeyUp, static_cast<int>(*key)});
  }
}

}  // namespace

Window::Video::Video(bool isHeadless) {
  const bool isDriverChosen = isHeadless || SDL_getenv("SDL_VIDEODRIVER");
  // Override priority beats an SDL_VIDEODRIVER in the environment, so a headless run stays off the
  // display.
  if (isHeadless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // SDL would otherwise install its own handlers for SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without this a touch would also arrive as mouse events, and be posted twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The number of threads goes through the environment, so it must be set before a context brings
  // the rasteriser up.
  LeaveACoreToTheGame();

  const QuietTerminal quiet;
  // With no display, SDL falls back on a driver that would let the game run unseen.
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || (!isDriverChosen && (IsDriver("offscreen") || IsDriver("dummy")))) {
    // A constructor that throws gets no destructor call, so SDL is shut down here.
    SDL_Quit();
    throw FatalError("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const Options& options) : video(options.mode == Mode::Headless), window(nullptr, SDL_DestroyWindow) {
  {
    // Confined to this block, so that standard error is back before a FatalError is thrown.
    const QuietTerminal quiet;
    window.reset(CreateWindow(options));
    if (window) context = SDL_GL_CreateContext(window.get());
  }
  // Without a window the context stays null too, so this one test covers both failures.
  if (!context) throw FatalError(fmt::format("OpenGL ES 3.0 is not available: {}", SDL_GetError()));
  // The screen keeps the size it has, and is not marked as on a display.
  if (options.mode == Mode::Headless) return;

  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(window.get(), Options::kSmallestSide, Options::kSmallestSide);
  SetIcon(*window);
  MeasureScreen();
}

// The body runs before the members go, so the context is deleted while its window still exists.
Window::~Window() { SDL_GL_DeleteContext(context); }

void Window::MeasureScreen() {
  Screen& screen = TheScreen();
  SDL_GL_GetDrawableSize(window.get(), &screen.width, &screen.height);
  int points = 0;
  SDL_GetWindowSize(window.get(), &points, nullptr);
  // On a dense display the two sizes differ: 1080 pixels across 540 points gives 2.
  pixelsPerPoint = static_cast<float>(screen.width) / static_cast<float>(points);
  screen.pixelsPerCentimetre =
      DisplayDensity(SDL_GetWindowDisplayIndex(window.get())) * kOrdinaryDpi / kCentimetresPerInch;
  screen.isOnDisplay = true;
}

Window::State Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Only events change the state, so it carries over between calls, and a close stays set.
  return state;
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: state.isClosed = true; break;
    case SDL_WINDOWEVENT: HandleWindow(event); break;
    case SDL_MOUSEMOTION:
      TheInput().Post({Kind::MouseMove, 0, ToScreen(event.motion.x, event.motion.y)});
      TheInput().Post({Kind::Move, kMouseFinger, ToScreen(event.motion.x, event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: HandleButton(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: TheInput().Post({.kind = Kind::Text, .text = event.text.text}); break;
    default: break;
  }
}

void Window::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: state.isFocused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: state.isFocused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: state.isMinimised = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: state.isMinimised = false; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another display may have another density even when the size stays the same.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: MeasureScreen(); break;
    default: break;
  }
}

void Window::HandleButton(const SDL_Event& event) {
  constexpr std::array<Uint8, kMouseButtonCount> kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  // The place in the list is the index that is posted. A button that is not listed, such as a side
  // button, yields the end and is dropped.
  const auto index =
      static_cast<int>(std::find(kButtons.begin(), kButtons.end(), event.button.button) - kButtons.begin());
  if (index == kMouseButtonCount) return;
  const bool isDown = event.button.state == SDL_PRESSED;
  TheInput().Post({isDown ? Kind::ButtonDown : Kind::ButtonUp, index});
  if (event.button.button == SDL_BUTTON_LEFT) {
    TheInput().Post({isDown ? Kind::Press : Kind::Release, kMouseFinger, ToScreen(event.button.x, event.button.y)});
  }
}

void Window::HandleFinger(const SDL_Event& event) {
  // A touchpad's fingers steer the mouse, and do not point at anything themselves.
  if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Press
                    : event.type == SDL_FINGERUP ? Kind::Release
                                                 : Kind::Move;
  // Keeps the low 24 bits of SDL's 64-bit id so that it fits an int. The result lies between 1 and
  // 16777216, and never on the mouse's 0.
  const int finger = kMouseFinger + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF);
  // SDL gives touches as fractions from the top left: (0.5, 0.25) on a 540 x 960 screen becomes
  // (270, 720).
  TheInput().Post({kind, finger, Vec2(event.tfinger.x, 1 - event.tfinger.y) * TheScreen().Size()});
}

// Scales before it flips, because the height to flip by is in pixels. At 2 pixels to the point and
// 1920 high, (100, 50) becomes (200, 1820).
Vec2 Window::ToScreen(int x, int y) const { return TheScreen().Flip(Vec2(x, y) * pixelsPerPoint); }

void Window::SetTyping(bool isTyping) {
  if (isTyping == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (isTyping) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void Window::Present() { SDL_GL_SwapWindow(window.get()); }

}  // namespace engine
