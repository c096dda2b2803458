#pragma once

#include <span>

#include "engine/render/Drawable.h"

namespace engine {

/// Something that moves the bones of a rigged mesh. It is asked only when the mesh is drawn.
class Poser {
 public:
  /// For each bone, the matrix that takes its pieces from rest to where they are now, then through `toWorld`.
  virtual void Pose(const Mat4& toWorld, std::span<Mat4> bones) const = 0;

 protected:
  ~Poser() = default;
};

/// Draws a mesh at its node.
class MeshRenderer final : public Drawable {
 public:
  void DeclareFields(Fields& fields) override;

  /// `owner` is the object that `value` is part of.
  void SetPoser(const Object& owner, const Poser& value);

  void Submit(DrawList& list) const override;

  Color color = kWhite;  ///< Multiplies everything else, and costs no draw call.
  bool castsShadow = true;
  /// It stands below the floors' tops, and is left out where they hide it: see `Occluder`.
  bool isBelowFloors = false;

 private:
  Ref<const Object> poserOwner;
  const Poser* poser = nullptr;
};

}  // namespace engine
