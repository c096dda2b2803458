#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/base/Math.h"
#include "engine/base/Signal.h"

namespace engine {

class Content;
class Widget;
struct WidgetProperty;

/// A switch of a group, whose pages decide which widgets show and how they look. It starts on page 0.
class Controller final : public Object {
 public:
  /// While one of these lives, pages change without their tweens.
  class Instantly {
   public:
    Instantly();
    Instantly(const Instantly&) = delete;
    Instantly& operator=(const Instantly&) = delete;
    ~Instantly();
  };

  /// `pages` is a list of names, or their number.
  Controller(std::string_view name, const Content& pages);

  const std::string& Name() const { return name; }
  int Page() const { return page; }
  const std::string& PageName() const { return pageNames[static_cast<std::size_t>(page)]; }

  /// Throws a `ContentError` for a page that it does not have.
  void SetPage(int index);
  void SetPage(std::string_view pageName);

  /// The page that content gives by name or by number.
  int ReadPage(const Content& value) const;

  /// Shows a widget only on the page or pages that content names.
  void AddShowing(Widget& widget, const Content& pages);

  /// Gives a widget the properties that content lists by page. Where a page is silent, they are as they are now.
  void AddLooks(Widget& widget, const Content& byPage, float seconds, Ease ease);

  Signal<> onChanged;

 private:
  struct Showing {
    Ref<Widget> widget;
    std::vector<bool> onPage;
    bool isHiding = false;
  };

  struct Look {
    Ref<Widget> widget;
    const WidgetProperty* property;
    std::vector<Vec4> onPage;
    float seconds;
    Ease ease;
  };

  int FindPage(std::string_view key) const;
  int RequirePage(std::string_view key, const Content& where) const;
  std::string NoPage(std::string_view key) const;
  void Apply(Showing& showing) const;
  void Apply(const Look& look, bool mayTween);
  [[noreturn]] void ThrowNoPage(std::string_view key) const;

  std::string name;
  std::string file;
  std::vector<std::string> pageNames;
  std::vector<Showing> showings;
  std::vector<Look> looks;
  int page = 0;
};

}  // namespace engine
