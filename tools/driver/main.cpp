/*
 * Answers each line of standard input with one command's result, flushed at once, until input
 * ends, output fails or a quit is signalled.
 */
#include <iostream>

#include "driver/Commands.h"
#include "driver/Driver.h"
#include "engine/host/QuitSignals.h"

int main(int argc, char** argv) {
  return engine::RunProgram(argc, argv, "Skyshove", engine::Mode::Headless, [](const engine::Options& options) {
    game::Driver driver(options);
    for (std::string line; !engine::IsQuitSignalled() && std::cout && std::getline(std::cin, line);) {
      std::cout << game::RunCommand(driver, line) << std::endl;
    }
    driver.Quit();
  });
}
