#pragma once

#include <string>

namespace engine {

/// Logs "browser: " and the address, and opens it in the user's browser unless the run is headless.
/// Does nothing for an empty address, and refuses all but http and https, which could start any program.
void OpenInBrowser(const std::string& url);

}  // namespace engine
