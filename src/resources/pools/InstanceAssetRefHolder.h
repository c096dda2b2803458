#pragma once

#include <string>

#include "core/Basics.h"
#include "engine/scene/Template.h"
#include "resources/ResourceType.h"

namespace game {

/// The tag on every instance that the pools make: which pool it goes back to, and whether it has.
class InstanceAssetRefHolder final : public Component {
 public:
  /// Says what the instance is. While it lives it counts as a user of the bundle of that name, if one is loaded.
  void Identify(ResourceType type, std::string key, engine::Asset<engine::Template> madeFrom);

  ResourceType resType = ResourceType::None;
  std::string assetName;   ///< The pool's key: the kind's folder and the template's name, as the caller spelled it.
  bool isDestroy = false;  ///< Released, and so nobody's to use.
  TweenId endTimer = kNoTween;  ///< Ends the present use of a played effect.

 private:
  void OnDestroy() override;

  engine::Asset<engine::Template> source;  ///< Held so that it is not unloaded while it has instances.
};

}  // namespace game
