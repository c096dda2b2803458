#pragma once

#include <utility>
#include <vector>

#include "engine/ui/widgets/Widget.h"

namespace engine {

class Node;

/// Shows a scene node among the widgets, seen along +z without perspective. The node's local origin is the holder's
/// pivot, y is up, and one unit is one design unit, so a figure one unit tall wants a scale of some hundreds.
class GraphHolder final : public Widget {
 public:
  /// Destroys what it still hosts.
  void Dispose() override;

  /// Takes a node, with its local transform, out of the world's sight. Whatever it hosted before is released.
  void Host(Node& node);

  /// Null when there is none, or when somebody has destroyed it or taken it away.
  Node* Hosted() const;

  /// Gives the hosted node its layers back and leaves it at the top of the scene. Returns it, or null.
  Node* Release();

 private:
  void DeclareFields(Fields& fields) override;
  void Paint(Painter& painter, const Pen& pen) override;

  Quat turn = kNoRotation;  ///< Of whatever it hosts, on top of its own rotation.
  Ref<Node> mount;
  std::vector<std::pair<Ref<Node>, int>> formerLayers;
};

}  // namespace engine
