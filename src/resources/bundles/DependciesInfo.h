#pragma once

#include <string>
#include <vector>

#include "core/Basics.h"
#include "engine/scene/Fields.h"

namespace game {

/// The manifest of a "dep_" bundle, a JSON file of the bundle's own name: the shared bundles that must be loaded first.
struct DependciesInfo {
  struct MaterialTextureInfo {
    void DeclareFields(Fields& fields) {
      fields.Add("attribute", attribute);
      fields.Require("texName", texName);
    }

    std::string attribute;  ///< The material's property; ours have only one for a texture.
    std::string texName;    ///< The texture's record.
  };

  struct MaterialAllTextureInfo {
    void DeclareFields(Fields& fields) {
      fields.Require("material", material);
      fields.Add("matTexInfos", matTexInfos);
    }

    std::string material;  ///< Its path in the "dep_" bundle.
    std::vector<MaterialTextureInfo> matTexInfos;
  };

  void DeclareFields(Fields& fields) {
    fields.Add("allMatDepInfos", allMatDepInfos);
    fields.Add("allSpriteDeps", allSpriteDeps);
    fields.Add("allMeshDeps", allMeshDeps);
    fields.Add("allAniClipDeps", allAniClipDeps);
    fields.Add("depCount", depCount);
  }

  std::vector<MaterialAllTextureInfo> allMatDepInfos;
  std::vector<std::string> allSpriteDeps;
  std::vector<std::string> allMeshDeps;
  std::vector<std::string> allAniClipDeps;
  int depCount = 0;  ///< How many loads that makes, for showing progress.
};

}  // namespace game
