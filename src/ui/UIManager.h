#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "ui/WindowClass.h"

namespace engine {
class GraphHolder;
class Loader;
}  // namespace engine

namespace game {

struct Bundle;

/// From the bottom up.
enum class UILayer { Bottom, MainUI, HUD, HUD1, Popup, Notice, Guide, Loading, God };

/// Opens, hides, closes and messages windows by name. There is no stack and no modality: a window that must keep
/// touches from those below it has a page that blocks them.
class UIManager final : public SingletonTemplate<UIManager> {
 public:
  /// Registers the windows and builds the layers. Call before anything else here; a second call does nothing.
  void Init();

  // Packages.

  /// From the update folder's bundle if it has one, else from the built-in content.
  static void LoadPackage(std::string_view packageName);
  static void RemovePackage(std::string_view packageName);
  /// The address by which loaders and lists know an item.
  static std::string GetItemUrl(std::string_view pkgName, std::string_view resName);
  /// Null and a fault when the item is missing or damaged.
  static engine::Widget* CreateObject(std::string_view pkgName, std::string_view resName);
  /// With `resize` it keeps the size of the screen. Null for an item that is no component.
  static engine::Group* CreateUIPage(const PackageComNamePair& resCfg, bool resize = true);

  // Windows.

  void ReqisterWindowType(const WindowType& type, bool ingoreSceneOprWhenOpen = true);

  /// Makes the window if there is none, shows it if it is hidden, and brings it to the front of its layer unless it is
  /// given a sorting order. Null, and logged, for an unknown name.
  BaseWindow* OpenWindow(std::string_view name, UILayer layer, bool isCloseOnCloseAll = true, int sortingOrder = 0);
  void HideWindow(std::string_view name) const;
  /// The next opening makes a new one.
  void CloseWindow(std::string_view name);
  /// Spares those opened without `isCloseOnCloseAll`, unless forced.
  void CloseAllWindow(bool force = false);

  /// Delivers it before returning, to a hidden window too. Without the window it is dropped.
  void SendWindowMessage(std::string_view winName, int msgId, const Payload& data = {}) const;

  /// The window, shown or hidden; null once it is closed.
  BaseWindow* GetWindow(std::string_view name) const;
  bool IsWindowInit(std::string_view name) const { return GetWindow(name) != nullptr; }
  bool IsWindowOpen(std::string_view name) const;
  bool IsAnyWindowOpen(UILayer layer) const;
  /// The names of the windows that are shown, in the order of their registration.
  std::vector<std::string> OpenWindowNames() const;

  engine::Group* GetLayerRoot(UILayer layer) const { return layerRoots[static_cast<std::size_t>(layer)].Get(); }
  /// `Bottom` while there is no such window.
  UILayer GetWinLayer(std::string_view winName) const;
  /// Where it was opened last; `MainUI` for an unknown name.
  UILayer GetOpenWindowLayer(std::string_view name) const;
  /// -1 while there is no such window.
  int GetOpenWindowSortingOrder(std::string_view name) const;
  /// Whether no open window asks that the scene be left alone.
  bool CanOprScene() const;

  /// The widget at "Window/child/child", or the page for the window's name alone. Logs what is missing.
  engine::Widget* GetWindowChildByPath(std::string_view path) const;

  static bool IsNull(const Ref<engine::Widget>& object) { return !object || object->IsDisposed(); }
  static bool IsTouchUI();
  /// Shows a picture from outside the packages; a missing one changes nothing.
  static void LoadTextureToLoader(engine::Loader* loader, std::string_view name);

  // Scene nodes among the widgets. What a holder lets go of goes back to its pool, or without `isCache` is destroyed.

  /// Replaces what the holder shows with a pooled model or effect. Null, and an empty holder, if there is none such.
  static Node* ShowEft(std::string_view name, const Ref<engine::GraphHolder>& graph, bool isModel, bool isCache = true,
                       float scale = 100);
  static void ShowObj(Node* node, const Ref<engine::GraphHolder>& graph, float localScale, bool isCache = true);
  static void DestroyUIEft(const Ref<engine::GraphHolder>& graph, bool isCache = true);

 private:
  static constexpr std::array<std::string_view, 9> kLayerNames{"Bottom", "MainUI", "HUD",     "HUD1", "Popup",
                                                               "Notice", "Guide",  "Loading", "God"};

  struct WindowInfo {
    bool IsOpen() const { return ins && ins->IsShow(); }

    WindowType type;
    Ref<BaseWindow> ins;
    UILayer layer = UILayer::Bottom;
    bool isCloseOnCloseAll = false;
    bool ingoreSceneOprWhenOpen = true;
  };

  void BuildLayers();
  WindowInfo* FindInfo(std::string_view name);
  const WindowInfo* FindInfo(std::string_view name) const;

  std::vector<WindowInfo> winInfos;
  std::array<Ref<engine::Group>, kLayerNames.size()> layerRoots;
  std::vector<std::shared_ptr<Bundle>> bundles;  ///< Kept open for the packages that came from them.
  bool isInit = false;
};

}  // namespace game
