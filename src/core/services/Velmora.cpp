/*
 * Hands the configured root to the asset store, and answers a request for a video by logging it
 * and running the first callback.
 */
#include "core/services/Velmora.h"

#include "engine/host/AssetStore.h"
#include "engine/host/Settings.h"

namespace game {

void Velmora::Init() { Service<engine::AssetStore>().SetRoot(Service<engine::Settings>().remoteAssetRoot); }

void Velmora::ShowVideoAd(const CompletedCallback& callback, const Callback& /*completeCallBack*/,
                          const Callback& /*close*/, const Callback& /*Error*/) {
  LogInfo("现在开始播放广告");
  if (callback) callback();
}

}  // namespace game
