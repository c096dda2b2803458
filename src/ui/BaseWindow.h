#pragma once

#include <string_view>

#include "core/Basics.h"
#include "engine/ui/widgets/Group.h"
#include "ui/UIAnimTool.h"
#include "ui/WinResConfig.h"

namespace game {

/// A full-screen page on one of the UI's layers. Only `UIManager` makes windows, and it knows them by name.
///
/// A window that has been closed lives until the end of the frame, so it may close itself and finish its method.
class BaseWindow : public engine::Group {
 public:
  static constexpr char pathSegChar = '/';

  explicit BaseWindow(std::string_view name);

  /// The layer that `Show` puts it on.
  void SetRoot(engine::Group* layerRoot) { root = layerRoot; }

  void Show();
  /// It stays on its layer, and still gets messages.
  void Hide();
  /// Runs `OnClose`, then `OnHide`, and disposes of it.
  void Close();
  /// Takes it out of sight, or with `dispose` off its layer for good.
  void HideWindowImmediately(bool dispose);

  /// These two go through the manager.
  void CloseWin();
  void HideWin();

  /// The page bounces as it opens, and bumps before it is closed or hidden.
  void ShowAnim(const Rubber& bounce = {.min = 0.98F, .max = 1.02F, .time2 = 0.08F, .time3 = 0.1F});
  void CloseAnim(float max, float time2, float time3);
  void CloseAnimDefault() { CloseAnim(kBumpScale, kBumpSeconds, kBumpSeconds); }
  void HideAnim(float max = kBumpScale, float time2 = kBumpSeconds, float time3 = kBumpSeconds);

  bool IsClose() const { return isClose; }
  bool IsHide() const { return isHide; }
  bool IsShow() const { return !isHide && !isClose; }
  bool isShowing() const { return Parent() != nullptr; }
  bool isTop() const;

  /// With `restraint`, it stays centred when `area` is resized.
  void CenterOn(Widget& area, bool restraint);

  engine::Group* ContentPane() const { return contentPane.Get(); }

  /// Makes a component the window's page, as large as the screen. If the page has a component "frame", that one's
  /// "closeButton" closes the window and its "dragArea" moves it.
  void SetContentPane(engine::Group* pane);
  void SetCloseButton(Widget* button);
  void SetDragArea(Widget* area);

  /// The widget at a path of names below the page; null, and logged, when there is none.
  Widget* GetUIObjectByPath(std::string_view path) const;

  /// Each window names the messages that it takes, and ignores all others.
  virtual void HandleMessage(int /*msgId*/, const Payload& /*para*/) {}

  bool bringToFontOnClick;  ///< A touch brings it to the front of its layer.
  Ref<engine::Group> frame;
  Ref<Widget> contentArea;

 protected:
  /// Builds the window's page from its package. Throws if the package lacks it.
  engine::Group& BuildPage(const PackageComNamePair& entry);

  /// The same, and binds it.
  template <class Binding>
  Binding BuildPage(const PackageComNamePair& entry) {
    return Binding(BuildPage(entry));
  }

  /// Once, as it first reaches the stage.
  virtual void OnInit() {}
  virtual void OnShown() {}
  /// Also while it closes, after `OnClose`.
  virtual void OnHide() {}
  virtual void OnClose() {}

 private:
  static constexpr float kBumpScale = 1.03F;
  static constexpr float kBumpSeconds = 0.1F;

  void Init();
  void SetPresent(bool isPresent);
  void Bump(float max, float time2, float time3, void (BaseWindow::*then)());
  void OnDragAreaStart(engine::WidgetTouch& touch);

  Ref<engine::Group> root;
  Ref<engine::Group> contentPane;
  Ref<Widget> closeButton;
  Ref<Widget> dragArea;
  bool isClose = false;
  bool isHide = false;
  bool inited = false;
};

}  // namespace game
