#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/content/Assets.h"

namespace engine {

class Template;

/// The host's store of templates. On the desktop it is a folder of baked content, in front of the built-in content.
/// A service.
class AssetStore final : public Object {
 public:
  /// A key is the root, a content path and the suffix: "Assets/Art/Res/Models/level/startBridge.json".
  static constexpr std::string_view kKeyRoot = "Assets/Art/Res/";
  static constexpr std::string_view kTemplateSuffix = ".json";

  /// An empty folder leaves just the built-in content.
  void SetRoot(const std::string& folder);

  /// Makes sure that a label's files are on this machine, and says so in a later frame.
  void PreDownload(std::string_view label, Handler<> done);

  /// Loads the templates in the folders that "labels.json" lists under the label, one a frame.
  void PreLoad(std::string_view label);

  /// Null when the key names nothing; null and a fault when the template is damaged.
  Asset<Template> Load(std::string_view key);

  /// Drops every asset that only the store still holds.
  void UnloadUnused() { Store().UnloadUnused(); }

 private:
  Assets& Store() { return remote ? *remote : BuiltIn(); }

  std::unique_ptr<Assets> remote;
};

}  // namespace engine
