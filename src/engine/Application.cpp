#include "engine/Application.h"

#include "engine/animation/Tween.h"
#include "engine/base/GameClock.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Application::Application() { OpenLog("", false); }

Application::~Application() {
  TheScene().Clear();
  EndServices();
  CloseLog();
}

void Application::RunFrame(float seconds) {
  GameClock& time = Time();
  Scene& scene = TheScene();
  time.BeginFrame(seconds);

  scene.StartPending();
  while (time.NextStep()) {
    scene.RunStep();
  }
  scene.RunFrame();
  Routines().RunFrame();
  AdvanceTweens(time.Delta());
  scene.RunLateFrame();

  Routines().RunEndOfFrame();
  scene.DestroyDoomed();
}

}  // namespace engine
