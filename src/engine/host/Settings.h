#pragma once

#include <optional>
#include <string>

#include "engine/base/Service.h"
#include "engine/content/Content.h"

namespace engine {

class Fields;

/// What the settings file says (see docs/host.md). An empty address sends and opens nothing. A service.
struct Settings {
  /// Throws a `FatalError` that names the file when it is missing or malformed, or has an unknown key or a text that
  /// holds a NUL.
  void Load(const std::string& file);
  void DeclareFields(Fields& fields);

  std::string appId = "skyshove";
  std::string analyticsHost;  ///< Hosts carry their scheme.
  std::string advertHost;
  std::string exchangeUrl;
  std::string remoteAssetRoot;
  std::string interAdId;
  std::string videoAdId;
  std::optional<Content> tuning;  ///< An object, for the game to read.
};

}  // namespace engine
