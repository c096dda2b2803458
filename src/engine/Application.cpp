/*
 * Brings the engine up, drives it one frame at a time and takes it down again. The constructor
 * opens the log and preferences, mounts the content and loads the settings, before it makes a
 * window or sets a size for a headless run. `Run` turns window events into focus and pause changes
 * and calls `RunFrame`, which headless callers may call themselves. Each frame moves input, scene,
 * physics, animation and sound forward in a fixed order, then draws if there is a window.
 */
#include "engine/Application.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/base/GameClock.h"
#include "engine/base/Log.h"
#include "engine/content/ContentSource.h"
#include "engine/host/Files.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Http.h"
#include "engine/host/Offscreen.h"
#include "engine/host/Preferences.h"
#include "engine/host/QuitSignals.h"
#include "engine/host/Screen.h"
#include "engine/host/Settings.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/widgets/Stage.h"

namespace engine {

namespace {

// Without a home no preferences file is opened, and the log gets an empty path.
void OpenHome(const Options& options) {
  const std::string& home = options.home;
  if (home.empty()) return OpenLog("", options.verbose);
  if (!files::MakeFolder(home)) throw FatalError("cannot make the home folder " + home);
  OpenLog(home + "/skyshove.log", options.verbose);
  Prefs().Open(home + "/preferences.json");
}

void MountContent(const Options& options) {
  if (const std::string& folder = options.contentFolder; !folder.empty()) {
    if (!files::IsFolder(folder)) throw FatalError("the content folder " + folder + " is missing");
    BuiltIn().Mount(std::make_shared<FolderSource>(folder));
  }
  if (options.extraContent) BuiltIn().Mount(options.extraContent);
}

// A settings file named in the options wins over the one in the home. The home's file is optional
// and is looked for first; the named one goes straight to `Load`.
void LoadSettings(const Options& options) {
  if (!options.settingsFile.empty()) {
    Service<Settings>().Load(options.settingsFile);
  } else if (const std::string file = options.home + "/settings.json"; !options.home.empty() && files::IsFile(file)) {
    Service<Settings>().Load(file);
  }
}

}  // namespace

Application::Application(const Options& options) {
  Service<Audio>();  // Made first, so that the device outlives every clip.
  MakeService<Folders>(Folders{options.home, options.contentFolder});
  OpenHome(options);
  MountContent(options);
  LoadSettings(options);
  // The time is read before the next line sets the clock, so choosing `now` alone does not make
  // the random numbers repeat; that takes a `seed`.
  Random().Seed(options.seed.value_or(static_cast<std::uint64_t>(DateTime::Now().FileTime())));
  if (options.now) Service<WallClock>().Set(DateTime::FromLocal(*options.now));

  if (options.mode == Mode::Windowed) {
    window = std::make_unique<Window>(options);
  } else if (options.width > 0) {
    Resize(options.width, options.height);
  }
  Service<Audio>().Open(options.sound);
}

// Defaulted here because the header only forward-declares `Window` and `Offscreen`, and
// `unique_ptr` needs the whole type to delete them.
Application::~Application() = default;

// Nodes go first, while the services they may use still exist, and the log closes last so that the
// steps before it can still write to it.
Application::Teardown::~Teardown() {
  TheScene().Clear();
  EndServices();
  CloseLog();
}

void Application::LoadScene(std::string_view path) {
  if (Instantiate(path)) return;
  throw FatalError(fmt::format("cannot load the content in {}: {}", Service<Folders>().content, FirstFaults().back()));
}

// Needs the window, so it is for windowed mode only. While minimised it skips frames but goes on
// polling, or it would never learn that the window is back. Closing the window and a quit signal
// both end in `Quit`.
void Application::Run() {
  FramePacer pacer;
  do {
    const float seconds = pacer.Wait(TheScreen().targetFrameRate);
    const Window::State state = window->PollEvents();
    if (state.isClosed) break;
    SetFocus(state.isFocused);
    SetPaused(state.isMinimised);
    if (!isPaused) RunFrame(seconds);
    Window::SetTyping(TheStage().IsTyping());
  } while (!IsQuitSignalled());
  Quit();
}

// The order matters: input comes before the components that read it, and new components start
// before their first step. Clips advance between `RunFrame` and `RunLateFrame`, so a `BoneSocket`
// follows this frame's pose and not the last one's. Disposed widgets and doomed nodes are
// destroyed at the very end, after the drawing.
void Application::RunFrame(float seconds) {
  GameClock& time = Time();
  Scene& scene = TheScene();
  time.BeginFrame(seconds);

  Service<Viewport>().Refresh();
  TheInput().RunFrame();
  Service<Http>().RunFrame();
  scene.StartPending();
  while (time.NextStep()) {
    scene.RunStep();
    Service<Navigation>().Step();
    Service<Physics>().Step();
  }
  scene.RunFrame();
  Routines().RunFrame();
  AdvanceTweens(time.Delta());
  ClipPlayer::AdvanceAll(time.Delta());
  ParticleEmitter::AdvanceAll(time.Delta());
  scene.RunLateFrame();
  Service<Ui>().Watch(time.UnscaledDelta());
  Service<Physics2D>().RunFrame();
  Service<Audio>().RunFrame(seconds);

  if (window) {
    Draw();
    window->Present();
  }
  Routines().RunEndOfFrame();
  TheStage().DestroyDisposed();
  scene.DestroyDoomed();
}

void Application::Draw() {
  Service<Renderer>().Draw();
  Service<Ui>().Draw();
}

// `Run` calls this every frame, so an unchanged value returns at once. The flush comes after the
// broadcast, so it includes preferences that components set in `OnFocus`.
void Application::SetFocus(bool value) {
  if (std::exchange(isFocused, value) == value) return;
  TheScene().Broadcast([value](Component& component) { component.OnFocus(value); });
  if (isFocused) return;
  TheInput().Post({InputEvent::Kind::CancelTouches});
  Prefs().Flush();
}

void Application::SetPaused(bool value) {
  if (std::exchange(isPaused, value) == value) return;
  Service<Audio>().SetPaused(value);
  TheScene().Broadcast([value](Component& component) { component.OnPause(value); });
  if (isPaused) Prefs().Flush();
}

void Application::Quit() {
  TheScene().Broadcast([](Component& component) { component.OnQuit(); });
  // The last chance to save: a player whose disk is full must hear that the progress since the last save is lost.
  if (!Prefs().Flush())
    throw FatalError(fmt::format("cannot save {}: what changed since the last save is lost", Prefs().File()));
}

void Application::Resize(int width, int height) {
  TheScreen().width = width;
  TheScreen().height = height;
}

void Application::DrawOffscreen() {
  if (!offscreen) offscreen = std::make_unique<Offscreen>();
  offscreen->Bind();
  Draw();
  Offscreen::Finish();
}

Picture Application::Screenshot() {
  DrawOffscreen();
  return offscreen->Read();
}

}  // namespace engine
