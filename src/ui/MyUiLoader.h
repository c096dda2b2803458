#pragma once

#include <string_view>

#include "core/Basics.h"
#include "engine/ui/widgets/Loader.h"

namespace game {

/// The class of every loader in the packages. It never fetches an address outside them: whoever does reports here.
class MyUiLoader final : public engine::Loader {
 public:
  /// Ignored if the loader has been emptied meanwhile.
  void OnLoadSuccess(engine::Asset<engine::Sprite> texture) {
    if (!Address().empty()) SetSprite(std::move(texture));
  }

  void OnLoadFail(std::string_view error) {
    LogInfo("load {} failed: {}", Address(), error);
    SetSprite(nullptr);
  }

 private:
  void LoadExternal() override {}
};

}  // namespace game
