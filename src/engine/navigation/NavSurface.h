#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

struct Proxy;

/// The area that agents can walk, made from the solid floors and walls on and below its node. Any number may be alive
/// at once; each is an island of its own.
class NavSurface final : public Component {
 public:
  NavSurface();
  ~NavSurface() override;

  /// Makes the mesh from the colliders as they stand now, which takes a few milliseconds. From then on it is made again
  /// whenever one of them appears, goes, or comes to rest somewhere else: on the background thread, and put to use a
  /// fixed number of steps later, so that the same game goes the same way on any machine.
  void Build();

  /// Makes the mesh again on the background thread from the colliders as they stand now. It is taken in the same
  /// step on any machine; until then agents keep to the mesh that there was.
  void Rebuild();

 private:
  friend class Navigation;

  struct Piece;
  struct Outline;

  void OnEnable() override;
  void OnDisable() override;
  void OnStep() override;

  bool Covers(const Proxy& proxy) const;
  bool IsStale() const;
  /// The floors and walls as they stand now.
  Outline Trace();
  void Use(std::unique_ptr<NavMesh> made, std::vector<Piece> madeFrom);

  std::unique_ptr<NavMesh> mesh;
  std::vector<Piece> pieces;  ///< What the mesh was made from.
  bool isBuilt = false;
  int stepsSinceCheck = 0;
  std::future<NavMesh::Tile> rebuilt;
  std::vector<Piece> rebuiltFrom;
  int stepsSinceRebuildBegan = 0;
};

}  // namespace engine
