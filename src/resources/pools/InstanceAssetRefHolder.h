#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "resources/ResourceType.h"

namespace game {

/// The tag on every instance that the pools make: which pool it goes back to, and whether it has.
class InstanceAssetRefHolder final : public engine::Component {
 public:
  /// Says what the instance is. While it lives it counts as a user of the bundle of that name, if one is loaded.
  void Identify(ResourceType type, std::string key);

  ResourceType resType = ResourceType::None;
  std::string assetName;   ///< The pool's key: the kind's folder and the template's name, as the caller spelled it.
  bool isDestroy = false;  ///< Released, and so nobody's to use.
  engine::TweenId endTimer = engine::kNoTween;  ///< Ends the present use of a played effect.

 private:
  void OnDestroy() override;
};

}  // namespace game
