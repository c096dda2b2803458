/*
 * Runs the program in a window, loading the scene from the options before the loop starts.
 */
#include "engine/Application.h"

int main(int argc, char** argv) {
  return engine::RunProgram(argc, argv, "Skyshove", engine::Mode::Windowed, [](const engine::Options& options) {
    engine::Application application(options);
    application.LoadScene(options.scene);
    application.Run();
  });
}
