/*
 * Turns parsed content into live nodes, in two passes: `Build` makes the whole tree and attaches
 * its components, then `InstantiateInactive` reads the components' fields, when every node they
 * may name exists. The root is moved under its parent switched off, and `Instantiate` wakes it
 * last. The background routines read content on another thread, but make the `Template` and store
 * it in `Finished`, on the thread that runs the routine.
 */
#include "engine/scene/Template.h"

#include <future>

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// "Models/Enemy/plain.json" gives "plain".
std::string_view Stem(std::string_view file) {
  // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so nothing is removed. Without
  // a dot, the whole name is kept.
  file.remove_prefix(file.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}

using Reading = std::future<std::optional<Content>>;

Reading StartReading(Assets& store, const std::string& path) {
  // The thread has its own copy of the path but only a pointer to the store, which must outlive
  // the reading.
  return std::async(std::launch::async, [assets = &store, path] { return assets->ReadContent(path); });
}

/// The template that was read, kept in the store; or null, with a fault. Whoever needed it meanwhile has read it
/// already.
Asset<Template> Finished(Assets& store, const std::string& path, Reading& reading) {
  Asset<Template> loaded;
  Guarded([&] {
    loaded = store.Cached<Template>(path);
    if (loaded) return;
    // An exception from the other thread is thrown again here, so `Guarded` handles it like a
    // missing file.
    const std::optional<Content> content = reading.get();
    if (!content) throw ContentError(path + ".json: no such file");
    loaded = std::make_shared<Template>(*content);
    store.Keep(path, loaded);
  });
  return loaded;
}

}  // namespace

/// A component whose fields wait until every node that they may refer to exists.
struct Template::Unread {
  Component* component;
  Content fields;
};

Template::Template(const Content& description) : description(description) {
  if (!description.IsObject()) description.Fail("expected a node");
}

Node* Template::Instantiate(Node* parent) const {
  Node* node = InstantiateInactive(parent);
  if (!node) return nullptr;
  // Read from the description again, because `InstantiateInactive` has overwritten the node's own
  // flag with false.
  const std::optional<Content> active = description.Find("active");
  node->SetActive(!active || active->AsBool());
  return node;
}

Node* Template::InstantiateInactive(Node* parent) const {
  // Built at the top of the scene, where its references cannot stray outside it.
  Node& root = TheScene().Root().AddChild(Stem(description.File()));
  try {
    std::vector<Unread> unread;
    Build(root, description, unread);
    for (const Unread& each : unread) {
      Fields fields(each.fields, &each.component->node());
      fields.Add("enabled", each.component->enabled);
      each.component->DeclareFields(fields);
      fields.Finish();
    }
  } catch (...) {
    // `Detach` gives up ownership of the half-built tree, and dropping its result destroys it.
    root.Detach();
    FaultFromException();
    return nullptr;
  }
  // Must come before `SetParent`, or a tree authored as active could wake on joining an active
  // parent.
  root.activeSelf = false;
  root.SetParent(parent, Keep::Local);
  return &root;
}

// The parameters are values because the coroutine outlives the call that made it, and references
// could dangle across its waits.
Routine Template::LoadInBackground(Ref<Assets> store, std::string path, Delegate<void(Asset<Template>)> done) {
  Asset<Template> loaded = store->Cached<Template>(path);
  Reading reading;
  if (!loaded) reading = StartReading(*store, path);

  // Always the next frame, however fast the disk, so that the same touches give the same game.
  co_await Wait::NextFrame();
  if (!loaded) loaded = Finished(*store, path, reading);
  done(loaded);
}

Routine Template::ReadAhead(Ref<Assets> store, std::vector<std::string> paths, Delegate<void(Asset<Template>)> each) {
  for (const std::string& path : paths) {
    co_await Wait::NextFrame();
    Asset<Template> loaded = store->Cached<Template>(path);
    if (!loaded) {
      // Only one file is read at a time, and `Finished` is called once the result is ready, so its
      // `get` does not block.
      Reading reading = StartReading(*store, path);
      while (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await Wait::NextFrame();
      loaded = Finished(*store, path, reading);
    }
    each(loaded);
  }
}

void Template::Build(Node& node, const Content& description, std::vector<Unread>& unread) {
  node.description = description;
  Fields fields(description);
  fields.Add("name", node.name);
  fields.Add("active", node.activeSelf);
  fields.Add("tag", node.tag);
  fields.Add("position", node.local.position);
  fields.Add("rotation", node.local.rotation);
  fields.Add("scale", node.local.scale);
  if (const std::optional<Content> layer = fields.Take("layer")) node.layer = ReadLayer(*layer);

  if (const std::optional<Content> components = fields.Take("components")) {
    for (const Content::Member& member : components->Members()) {
      // The part from `#` on only tells keys apart: "Lamp#2" and "Lamp" both make a `Lamp`, so one
      // node can have two.
      std::unique_ptr<Component> component = MakeComponent(member.key.substr(0, member.key.find('#')));
      if (!component) member.value.Fail("no such component class");
      unread.push_back({&node.Attach(std::move(component)), member.value});
    }
  }
  if (const std::optional<Content> children = fields.Take("children")) {
    for (const Content& child : children->Items()) Build(node.AddChild(""), child, unread);
  }
  fields.Finish();
}

Node* Instantiate(std::string_view path, Node* parent) {
  const Asset<Template> loaded = BuiltIn().Load<Template>(path);
  return loaded ? loaded->Instantiate(parent) : nullptr;
}

}  // namespace engine
