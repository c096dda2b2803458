#pragma once

#include <string>
#include <string_view>

namespace game {

class Driver;

/// Carries out one line of a script (see docs/driver.md). The answer is one line of JSON: the state, or an error.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace game
