/*
 * Turns the command line into a filled set of options, has the pictures drawn from them and saves
 * the result as one PNG. The two camera presets write into the same options that single switches
 * set, so the order in which options are registered matters. Errors thrown on the way end in one
 * handler that prints them and fails the run.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "Preview.h"

namespace {

/// About how the game's own camera sees a level.
void UseGameCamera(game::PreviewOptions& options) {
  options.size = {540, 960};
  options.yaw = 0;
  options.pitch = 43;
  options.fieldOfView = 62;
  options.distance = 14;
}

// Sets no distance, so unlike the preset above it leaves that to be worked out from the subject's
// size.
void UseMapCamera(game::PreviewOptions& options) {
  options.size = {540, 960};
  options.yaw = 0;
  options.pitch = 60;
  options.fieldOfView = 75;
}

}  // namespace

int main(int argc, char** argv) try {
  game::PreviewOptions options;
  std::string file = "preview.png";
  CLI::App app("Draws templates in the game's light: a row for each template and clip, a column for each moment.");
  app.add_option("templates", options.templates, "Paths; \"Models/\" may be left out")->required();
  app.add_option("-o,--out", file, "The PNG to write");
  // CLI11 runs callbacks in the order of registration, not of the command line. The presets must
  // stay ahead of the camera options, so that "--yaw 90 --game" still gives a yaw of 90 with the
  // preset's pitch of 43.
  app.add_flag_callback(
      "--game", [&] { UseGameCamera(options); }, "See it as the player does");
  app.add_flag_callback(
      "--map", [&] { UseMapCamera(options); }, "See all of it from above");
  app.add_flag("--zone", options.isZone, "Add its bridges and enemies, and no floor");
  app.add_flag("--bare", options.isBare, "Add no floor");
  app.add_option("--clips", options.clips, "Clips to play")->delimiter(',');
  app.add_option("--hold", options.held, "NODE=TEMPLATE: put a template under a node")->delimiter(',');
  app.add_option("--frames", options.frames, "Pictures for each row")->check(CLI::PositiveNumber);
  app.add_option("--seconds", options.seconds, "The time that they span (the clip's length, or 1)");
  app.add_option("--turn", options.turn, "Degrees that the camera circles over them");
  app.add_option("--columns", options.columns, "Wrap the pictures into rows of this many");
  app.add_option("--size", options.size, "WIDTHxHEIGHT of each picture")->delimiter('x');
  app.add_option("--theme", options.theme, "Row of the envColor table");
  app.add_option("--yaw", options.yaw, "The camera's heading; 180 looks a figure in the face");
  app.add_option("--pitch", options.pitch, "How steeply it looks down");
  app.add_option("--fov", options.fieldOfView, "Its field of view");
  app.add_option("--distance", options.distance, "From the target (so that the subject fits)");
  app.add_option("--target", options.target, "X,Y,Z to look at (the subject's middle)")->delimiter(',');
  // Returns from main by itself on a bad argument or after printing the help.
  CLI11_PARSE(app, argc, argv);
  game::DrawPreview(options).SavePng(file);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
