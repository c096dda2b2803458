/*
 * Gives each proxy with a non-empty volume one leaf in a bounding-box tree, moves the leaf when
 * its box changes, and drops it once the volume is empty.
 */
#include "engine/physics/Scenery.h"

namespace engine {

void Scenery::BeginStep(Proxy& proxy) {
  proxy.BeginStep();
  if (proxy.volume.IsEmpty()) {
    Remove(proxy);
    return;
  }
  btDbvtVolume box = ToBox(proxy.volume.Bounds());
  if (!proxy.leaf) {
    proxy.leaf = tree.insert(box, &proxy);
  } else if (NotEqual(box, proxy.leaf->volume)) {
    tree.update(proxy.leaf, box);
  }
}

void Scenery::Remove(Proxy& proxy) {
  if (proxy.leaf) tree.remove(proxy.leaf);
  proxy.leaf = nullptr;
}

}  // namespace engine
