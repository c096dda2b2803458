#include "core/services/Velmora.h"

#include "engine/base/Log.h"
#include "engine/host/AssetStore.h"
#include "engine/host/Settings.h"

namespace game {

void Velmora::Init() {
  engine::Service<engine::AssetStore>().SetRoot(engine::Service<engine::Settings>().remoteAssetRoot);
}

void Velmora::ShowVideoAd(const CompletedCallback& callback, const engine::Callback& /*completeCallBack*/,
                          const engine::Callback& /*close*/, const engine::Callback& /*Error*/) {
  engine::LogInfo("现在开始播放广告");
  if (callback) callback();
}

}  // namespace game
