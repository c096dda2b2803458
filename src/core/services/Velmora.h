#pragma once

#include "core/Basics.h"
#include "core/Singleton.h"

namespace game {

/// The game's door to the host platform's adverts. This build shows none, and grants every reward at once.
class Velmora final : public Singleton<Velmora> {
 public:
  using CompletedCallback = Callback;

  /// Points the host's asset store at the configured root. Call before anything is loaded from it.
  void Init();

  /// Runs `callback` before it returns. As no video plays, none ever finishes, is closed or fails.
  void ShowVideoAd(const CompletedCallback& callback, const Callback& completeCallBack = {}, const Callback& close = {},
                   const Callback& Error = {});
  void ShowInterAd(int /*useTime*/) {}

  /// Nor does it record the screen, or have an account to follow.
  bool isRecording() const { return false; }
  bool isRecordEnd() const { return false; }
  bool canFollowHost() const { return false; }
};

}  // namespace game
