/*
 * Checks an address, logs it, and only then hands it to SDL, so that a headless run still records
 * it.
 */
#include "engine/host/Browser.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/host/Screen.h"

namespace engine {

void OpenInBrowser(const std::string& url) {
  if (url.empty()) return;
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    LogError("not a web address: {}", url);
    return;
  }
  LogInfo("browser: {}", url);
  if (TheScreen().isOnDisplay && SDL_OpenURL(url.c_str()) != 0) LogError("cannot open a browser: {}", SDL_GetError());
}

}  // namespace engine
