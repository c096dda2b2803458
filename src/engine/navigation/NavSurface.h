#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class NavMesh;
struct Proxy;

/// The area that agents can walk, made from the solid floors and walls on and below its node. Any number may be alive
/// at once; each is an island of its own.
class NavSurface final : public Component {
 public:
  NavSurface();
  ~NavSurface() override;

  /// Makes the mesh from the colliders as they stand now, which takes a few milliseconds. From then on it is made again
  /// whenever one of them appears, goes, or comes to rest somewhere else.
  void Build();

 private:
  friend class Navigation;

  struct Piece;

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

  bool Covers(const Proxy& proxy) const;
  bool IsStale() const;

  std::unique_ptr<NavMesh> mesh;
  std::vector<Piece> pieces;  ///< What the mesh was made from.
  bool isBuilt = false;
  int stepsSinceCheck = 0;
};

}  // namespace engine
