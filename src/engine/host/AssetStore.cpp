/*
 * Finds templates by host key or by label, in a mounted folder if one is set and in the built-in
 * content otherwise. Waiting work goes through tweens bound to this object, so callbacks and
 * preloads run in later frames, not inside the call.
 */
#include "engine/host/AssetStore.h"

#include "engine/base/GameClock.h"
#include "engine/base/Log.h"
#include "engine/content/ContentSource.h"
#include "engine/host/Files.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

namespace engine {

void AssetStore::SetRoot(const std::string& folder) {
  remote.reset();
  if (folder.empty()) return;
  if (!files::IsFolder(folder)) LogWarning("the asset root {} is not a folder", folder);
  remote = std::make_unique<Assets>(&BuiltIn());
  remote->Mount(std::make_shared<FolderSource>(folder));
}

void AssetStore::PreDownload(std::string_view /*label*/, Handler<> done) {
  // A folder has nothing to fetch.
  Tween().Delay(*this, 0, std::move(done));
}

void AssetStore::PreLoad(std::string_view label) {
  const std::optional<Content> labels = Store().ReadContent("labels");
  const std::optional<Content> folders = labels ? labels->Find(label) : std::nullopt;
  if (!folders) {
    LogWarning("the asset store has no label {}", label);
    return;
  }
  float delay = 0;
  for (const Content& folder : folders->Items()) {
    for (const std::string& path : Store().List(folder.AsText(), kTemplateSuffix)) {
      // The delay grows before it is used, so the first template loads after one step and the
      // second after two. The path is copied because the list is gone by then.
      Tween().Delay(*this, delay += kFixedStep, [this, path] { Store().Load<Template>(path); });
    }
  }
}

Asset<Template> AssetStore::Load(std::string_view key) {
  // The key from the header's example becomes "Models/level/startBridge".
  if (!key.starts_with(kKeyRoot) || !key.ends_with(kTemplateSuffix)) return nullptr;
  key.remove_prefix(kKeyRoot.size());
  key.remove_suffix(kTemplateSuffix.size());
  return Store().TryLoad<Template>(key);
}

}  // namespace engine
