#pragma once

#include <vector>

#include "core/Basics.h"
#include "engine/animation/Curve.h"
#include "engine/render/Material.h"

// Components that animate the material of their own node, which they first make its own.

namespace game {

/// Slides the texture, and takes each axis back to its minimum once it has passed its maximum.
class MatScroller final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnFrame() override;

  float horizSpeed = 1;
  float vertSpeed = 1;
  float horizUVMin = 1;
  float horizUVMax = 2;
  float vertUVMin = 1;
  float vertUVMax = 2;
};

/// Slides the texture for ever.
class ShaderMove final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnFrame() override;

  float XOffsetMove = 0;  ///< Repeats a second, as is the next.
  float YOffsetMove = 0;
  Vec2 moveV;
  bool isPartical = false;  ///< The material may be a particle emitter's.
};

/// Runs the material's `cutoff` along a curve, once, from when it starts.
class SpawnEffect final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnStart() override;

  float spawnEffectTime = 2;
  engine::Curve<float> fadeIn{{{0, 1}, {1, 0}}};  ///< Over 0..1 of that time.
};

/// Keeps shaders loaded while nothing uses them.
class ShaderList final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  std::vector<engine::Asset<engine::Shader>> Shaders;
};

}  // namespace game
