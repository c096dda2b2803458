#pragma once

#include "core/Basics.h"
#include "resources/bundles/SceneAssetManager.h"
#include "resources/pools/ResHelper.h"

namespace engine {
class Sprite;
class Template;
}  // namespace engine

/// The front door's way in to bundles. Names are those of records, without a kind's folder.
namespace game::ResHelper {

engine::Asset<engine::Template> LoadModel(std::string_view name);
void AsyncLoadModel(std::string_view name, Handler<const engine::Asset<engine::Template>&> onLoaded);
/// A parked instance or a new one, or null. An empty name is logged, and gives an empty node.
Node* InstantiateModel(std::string_view name);
/// As `CreateModelSync`.
void AsyncInstantiateModel(std::string_view name, CheckAction check, Handler<Node*> onComplete);

/// For a missing effect, the template of an empty node "_ErrorEffect".
engine::Asset<engine::Template> LoadEffect(std::string_view name);
Node* InstantiateEffect(std::string_view name, Node* parent = nullptr);
Node* InstantiateEffect(std::string_view name, const Vec3& pos, bool isLocal = false, Node* parent = nullptr);

/// A texture bundle's picture, as the UI shows it; null without one.
engine::Asset<engine::Sprite> LoadTexture(std::string_view name);
void LoadScene(std::string_view name, Handler<float> progress, Handler<> completion,
               SceneMode mode = SceneMode::Additive);
/// Adds the bundle "common" to the built-in content, where every other bundle can draw on it.
void LoadCommon();
void PlaySound(std::string_view name);
void PlayBGM(std::string_view name);

}  // namespace game::ResHelper
