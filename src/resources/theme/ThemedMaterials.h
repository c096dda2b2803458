#pragma once

#include "core/Basics.h"

namespace engine {
class Drawable;
}

namespace game {

/// Keeps a renderer in the materials of the current theme.
class ThemedRenderer : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 protected:
  Ref<engine::Drawable> render;  ///< The node's own, unless content names another.

 private:
  void OnStart() override;
  virtual void OnChangeEnvColor() = 0;
};

/// Dresses a piece of ground: its top in the mesh's first slot, and its sides in the second.
class ChangeMatMono final : public ThemedRenderer {
 public:
  void DeclareFields(Fields& fields) override;

  void SetMat();

  /// Dresses all of it as the first theme's top.
  void SetShareMat();

 private:
  void OnChangeEnvColor() override { SetMat(); }

  bool isFlip = false;     ///< The slots are the other way round.
  bool isHaveSide = true;  ///< Without, the first slot's material covers everything.
};

class LavaChangeMat final : public ThemedRenderer {
 public:
  void SetShareMat();

  /// Dresses it as the first theme's lava.
  void SetMat();

 private:
  void OnChangeEnvColor() override { SetShareMat(); }
};

}  // namespace game
