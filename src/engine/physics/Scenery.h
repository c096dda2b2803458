#pragma once

#include "engine/physics/Proxy.h"

namespace engine {

/// Every collider that is not a figure, in a tree for finding those in a region.
class Scenery {
 public:
  /// Takes the collider in if it is new, and follows its motion since the last step.
  void BeginStep(Proxy& proxy);

  /// Does nothing for one that is not here.
  void Remove(Proxy& proxy);

  /// Calls `visit(Proxy&)` for each collider whose bounds meet the region.
  template <class Visit>
  void ForEachIn(const Extent& region, Visit visit) {
    struct Visitor final : btDbvt::ICollide {
      explicit Visitor(Visit& call) : call(call) {}
      using btDbvt::ICollide::Process;
      void Process(const btDbvtNode* leaf) override { call(*static_cast<Proxy*>(leaf->data)); }
      Visit& call;
    } visitor(visit);
    tree.collideTVNoStackAlloc(tree.m_root, ToBox(region), stack, visitor);
  }

 private:
  static btDbvtVolume ToBox(const Extent& extent) {
    return btDbvtVolume::FromMM(ToBullet(extent.min), ToBullet(extent.max));
  }

  btDbvt tree;
  btNodeStack stack;
};

}  // namespace engine
