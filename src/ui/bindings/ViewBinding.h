#pragma once

#include <concepts>
#include <string_view>

#include "core/Basics.h"
#include "engine/ui/widgets/ProgressBar.h"
#include "engine/ui/widgets/Widgets.h"

namespace game {

/// The base of the contracts between code and the UI packages. A binding lists the named members of one component, and
/// constructing it on that component looks them all up:
///
///     struct UIExport_BuffItemByName : ViewBinding {
///       using ViewBinding::ViewBinding;
///       Ref<engine::Loader> iconLoader = Named("iconLoader");
///     };
///
/// A missing child throws a `ContentError` that names the file and the child. A child of another kind, a missing
/// controller and a missing transition leave their field empty, and so does constructing it on nothing.
class ViewBinding {
 public:
  ViewBinding() = default;
  explicit ViewBinding(engine::Widget& ui) : root(ui.As<engine::Group>()) {
    if (!root) throw engine::ContentError(ui.Path() + " is not a component");
  }

  Ref<engine::Group> root;

 protected:
  /// Becomes whichever kind of member it is assigned to.
  struct Member {
    template <std::derived_from<engine::Widget> T>
    operator Ref<T>() const {
      return owner ? owner->At(name).template As<T>() : nullptr;
    }
    operator Ref<engine::Controller>() const { return owner ? owner->FindController(name) : nullptr; }
    operator Ref<engine::Transition>() const { return owner ? owner->FindTransition(name) : nullptr; }

    template <std::derived_from<ViewBinding> Binding>
    operator Binding() const {
      return owner ? Binding(owner->At<engine::Group>(name)) : Binding();
    }

    const engine::Group* owner;
    std::string_view name;
  };

  Member Named(std::string_view name) const { return {root.Get(), name}; }
};

}  // namespace game
