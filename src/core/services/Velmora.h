#pragma once

#include "core/Singleton.h"
#include "engine/base/Delegate.h"

namespace game {

/// The game's door to the host platform's adverts. This build shows none, and grants every reward at once.
class Velmora final : public Singleton<Velmora> {
 public:
  using CompletedCallback = engine::Callback;

  /// Points the host's asset store at the configured root. Call before anything is loaded from it.
  void Init();

  /// Runs `callback` before it returns. As no video plays, none ever finishes, is closed or fails.
  void ShowVideoAd(const CompletedCallback& callback, const engine::Callback& completeCallBack = {},
                   const engine::Callback& close = {}, const engine::Callback& Error = {});
  void ShowInterAd(int /*useTime*/) {}
};

}  // namespace game
