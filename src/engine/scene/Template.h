#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace engine {

/// An asset that describes a tree of nodes and their components (see docs/content.md).
class Template {
 public:
  explicit Template(const Content& description);

  /// Builds the tree under `parent`, or at the top of the scene, with its authored local transform. It is complete,
  /// references resolved, before any of it wakes. Damaged content gives null and a fault.
  Node* Instantiate(Node* parent = nullptr) const;

  /// As `Instantiate`, but the root is switched off, so the caller can place it before it wakes.
  Node* InstantiateInactive(Node* parent = nullptr) const;

  /// Reads and parses a template on another thread, and hands it (or null, with a fault) to `done` on the next frame.
  static Routine LoadInBackground(Ref<Assets> store, std::string path, Delegate<void(Asset<Template>)> done);

  /// The same for templates that are not needed yet: one after another, from the next frame on, each kept in the store
  /// and handed to `each` in whichever frame the other thread is done with it, so that no frame waits.
  static Routine ReadAhead(Ref<Assets> store, std::vector<std::string> paths, Delegate<void(Asset<Template>)> each);

 private:
  struct Unread;

  static void Build(Node& node, const Content& description, std::vector<Unread>& unread);

  Content description;
};

/// Instantiates the built-in template at `path`; null and a fault when it is missing or damaged.
Node* Instantiate(std::string_view path, Node* parent = nullptr);

}  // namespace engine
