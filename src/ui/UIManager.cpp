/*
 * Keeps one entry per registered window name and opens, hides, closes and messages windows through
 * it, alongside helpers that load packages, create widgets and host scene nodes in them. Init has
 * to come first: it loads the base package, registers the window classes and fills the layer roots
 * that OpenWindow attaches windows to. Window calls find their entry by name through FindInfo. An
 * entry outlives its window, so closing empties `ins` but keeps the type, layer and flags. The
 * package and node helpers are static and touch no window entry.
 */
#include "ui/UIManager.h"

#include "core/TextParsing.h"
#include "core/extensions/StringExtension.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/widgets/GraphHolder.h"
#include "engine/ui/widgets/Packages.h"
#include "engine/ui/widgets/Stage.h"
#include "resources/bundles/BundleAsset.h"
#include "resources/bundles/BundleShortcuts.h"
#include "resources/bundles/IOTools.h"
#include "resources/pools/ResHelper.h"
#include "ui/MyUiLoader.h"

namespace game {

using engine::GraphHolder;
using engine::Group;
using engine::Packages;
using engine::Relation;
using engine::TheStage;
using engine::Widget;

namespace {

constexpr PackageComNamePair kLayersPage{"Base", "UILayer"};
constexpr std::string_view kClickSound = "button";

}  // namespace

void UIManager::Init() {
  if (std::exchange(isInit, true)) return;
  auto& packages = Service<Packages>();
  packages.makeLoader = [] { return std::make_unique<MyUiLoader>(); };
  TheStage().bringWindowToFrontOnClick = false;

  LoadPackage(kLayersPage.package);
  Service<engine::ClickSound>().standard = packages.FindSound(kLayersPage.package, kClickSound).value_or("");
  CSWindowRegister::Register();
  BuildLayers();
}

void UIManager::BuildLayers() {
  Group* layers = CreateUIPage(kLayersPage);
  if (!layers) return;
  layers->SetPosition({0, 0});
  TheStage().Root().AddChild(*layers);
  // Index i is the UILayer value that GetLayerRoot casts to, so kLayerNames must keep the enum's
  // order: Popup is 4 and kLayerNames[4] is "Popup". If the page could not be made, all the roots
  // stay null.
  for (std::size_t i = 0; i < kLayerNames.size(); ++i) layerRoots[i] = layers->At(kLayerNames[i]).As<Group>();
}

void UIManager::LoadPackage(std::string_view packageName) {
  auto& packages = Service<Packages>();
  if (packages.Has(packageName)) return;

  const std::string lowerName = StringExtension::toLower(packageName);
  // The update folder wins over the built-in content. If its bundle fails to open, nothing is
  // added and the built-in copy is not tried.
  if (!IOTools::IsResInUpdateDir(lowerName)) {
    packages.Add(packageName);
  } else if (const auto bundle = BundleAsset::LoadBundle(fmt::format("ui_{}{}", lowerName, IOTools::abSuffix))) {
    packages.Add(packageName, bundle->store);
    Singleton().bundles.push_back(bundle);
  }
}

void UIManager::RemovePackage(std::string_view packageName) {
  if (packageName.empty()) {
    LogError("RemovePackage,packageName is null");
    return;
  }
  Service<Packages>().Remove(packageName);
}

std::string UIManager::GetItemUrl(std::string_view pkgName, std::string_view resName) {
  return Packages::Address(pkgName, resName);
}

Widget* UIManager::CreateObject(std::string_view pkgName, std::string_view resName) {
  LoadPackage(pkgName);
  return Service<Packages>().Create(pkgName, resName);
}

Group* UIManager::CreateUIPage(const PackageComNamePair& resCfg, bool resize) {
  Widget* item = CreateObject(resCfg.package, resCfg.comName);
  if (!item) return nullptr;
  auto* page = item->As<Group>();
  if (!page) {
    // The caller gets null and never sees this item, so it has to be disposed of here.
    item->Dispose();
  } else if (resize) {
    page->SetSize(TheStage().Root().Size());
    page->AddRelation(TheStage().Root(), Relation::Size);
  }
  return page;
}

void UIManager::ReqisterWindowType(const WindowType& type, bool ingoreSceneOprWhenOpen) {
  WindowInfo* info = FindInfo(type.name);
  // A repeated name updates its entry and keeps any live window, so names stay unique. A new name
  // can reallocate winInfos, which invalidates every WindowInfo pointer held at the time.
  if (!info) info = &winInfos.emplace_back();
  info->type = type;
  info->ingoreSceneOprWhenOpen = ingoreSceneOprWhenOpen;
}

BaseWindow* UIManager::OpenWindow(std::string_view name, UILayer layer, bool isCloseOnCloseAll, int sortingOrder) {
  WindowInfo* info = FindInfo(name);
  if (!info) {
    LogError("窗口类没有注册:{}", name);
    return nullptr;
  }
  info->isCloseOnCloseAll = isCloseOnCloseAll;
  info->layer = layer;

  // True also when the entry still holds a window that has been closed; that one is replaced
  // below.
  const bool isNew = !IsWindowInit(name);
  if (isNew) {
    LogError("加载 cs win:{}", name);
    info->ins = info->type.create();
  }
  BaseWindow& window = *info->ins;
  if (isNew || window.IsHide()) {
    window.SetRoot(GetLayerRoot(layer));
    window.Show();
  }
  if (isNew) window.AddRelation(TheStage().Root(), Relation::Size);

  // Zero stands for no order given, so an order of 0 cannot be asked for.
  if (sortingOrder != 0) {
    window.SetSortingOrder(sortingOrder);
  } else {
    window.BringToFront();
  }
  return &window;
}

void UIManager::HideWindow(std::string_view name) const {
  if (IsWindowOpen(name)) GetWindow(name)->Hide();
}

void UIManager::CloseWindow(std::string_view name) {
  WindowInfo* info = FindInfo(name);
  if (!info) return;
  // The entry is emptied before Close runs, so code that Close calls finds no window under this
  // name and may open a new one without it being wiped here. The local Ref keeps the old window
  // alive until Close returns.
  if (const Ref<BaseWindow> window = std::exchange(info->ins, nullptr)) window->Close();
}

void UIManager::CloseAllWindow(bool force) {
  // CloseWindow only empties `ins`, so the loop stays valid; registering a new type from a
  // window's Close could reallocate winInfos under it. Hidden windows are closed too.
  for (const WindowInfo& info : winInfos) {
    if (force || info.isCloseOnCloseAll) CloseWindow(info.type.name);
  }
}

void UIManager::SendWindowMessage(std::string_view winName, int msgId, const Payload& data) const {
  if (BaseWindow* window = GetWindow(winName)) window->HandleMessage(msgId, data);
}

BaseWindow* UIManager::GetWindow(std::string_view name) const {
  const WindowInfo* info = FindInfo(name);
  return info && info->ins && !info->ins->IsClose() ? info->ins.Get() : nullptr;
}

bool UIManager::IsWindowOpen(std::string_view name) const {
  const WindowInfo* info = FindInfo(name);
  return info && info->IsOpen();
}

bool UIManager::IsAnyWindowOpen(UILayer layer) const {
  return std::ranges::any_of(winInfos,
                             [layer](const WindowInfo& info) { return info.IsOpen() && info.layer == layer; });
}

std::vector<std::string> UIManager::OpenWindowNames() const {
  std::vector<std::string> names;
  for (const WindowInfo& info : winInfos) {
    if (info.IsOpen()) names.emplace_back(info.type.name);
  }
  return names;
}

UILayer UIManager::GetWinLayer(std::string_view winName) const {
  const WindowInfo* info = FindInfo(winName);
  return info && info->ins ? info->layer : UILayer::Bottom;
}

UILayer UIManager::GetOpenWindowLayer(std::string_view name) const {
  const WindowInfo* info = FindInfo(name);
  // A registered window that was never opened gives Bottom, the entry's default; only an unknown
  // name gives MainUI.
  return info ? info->layer : UILayer::MainUI;
}

int UIManager::GetOpenWindowSortingOrder(std::string_view name) const {
  const BaseWindow* window = GetWindow(name);
  return window ? window->SortingOrder() : -1;
}

bool UIManager::CanOprScene() const {
  return std::ranges::none_of(winInfos,
                              [](const WindowInfo& info) { return info.IsOpen() && info.ingoreSceneOprWhenOpen; });
}

Widget* UIManager::GetWindowChildByPath(std::string_view path) const {
  if (path.empty()) return nullptr;
  const auto steps = Split(path, BaseWindow::pathSegChar);
  const BaseWindow* window = GetWindow(steps.front());
  if (!window) {
    LogError("win is null");
    return nullptr;
  }
  Widget* found = window->ContentPane();
  // For "SlotWindow/slotScroll/spinBtn", step 0 picked the window, step 1 finds slotScroll in its
  // page and step 2 finds spinBtn in slotScroll. Each widget searched must be a Group, while the
  // last one found may be of another kind. A miss ends the loop with null.
  for (std::size_t i = 1; found && i < steps.size(); ++i) {
    const Group* group = found->As<Group>();
    if (!group) {
      LogError("1 tempobj is null");
      return nullptr;
    }
    found = group->Find(steps[i]);
    if (!found) LogError("2 tempobj is null {} {}", steps[i], i);
  }
  return found;
}

bool UIManager::IsTouchUI() { return Service<engine::TouchRouter>().IsTouchOnUi(); }

void UIManager::LoadTextureToLoader(engine::Loader* loader, std::string_view name) {
  if (!loader || name.empty()) return;
  if (auto sprite = ResHelper::LoadTexture(name)) loader->SetSprite(std::move(sprite));
}

Node* UIManager::ShowEft(std::string_view name, const Ref<GraphHolder>& graph, bool isModel, bool isCache,
                         float scale) {
  if (!graph) return nullptr;
  // Emptied before the new node is made, so a name that yields no node leaves nothing of the old
  // one. isCache here decides the fate of the old node, whichever flag it was shown with.
  DestroyUIEft(graph, isCache);
  Node* node = isModel ? ResHelper::CreateModel(name, kZero) : ResHelper::CreateEft(name, kZero);
  ShowObj(node, graph, scale, isCache);
  return node;
}

void UIManager::ShowObj(Node* node, const Ref<GraphHolder>& graph, float localScale, bool isCache) {
  if (!graph) return;
  // A node that is already hosted is kept, as letting it go would destroy or pool what is about to
  // be shown. A null node differs from a hosted one, so passing null empties the holder.
  if (graph->Hosted() != node) DestroyUIEft(graph, isCache);
  if (!node) return;
  node->SetLocalScale(Vec3(localScale));
  node->SetLocalRotation(kNoRotation);
  graph->Host(*node);
}

void UIManager::DestroyUIEft(const Ref<GraphHolder>& graph, bool isCache) {
  if (graph) ResHelper::DestroyNodeNoRef(graph->Release(), isCache);
}

UIManager::WindowInfo* UIManager::FindInfo(std::string_view name) {
  return const_cast<WindowInfo*>(std::as_const(*this).FindInfo(name));
}

const UIManager::WindowInfo* UIManager::FindInfo(std::string_view name) const {
  const auto found = std::ranges::find_if(winInfos, [name](const WindowInfo& info) { return info.type.name == name; });
  return found == winInfos.end() ? nullptr : &*found;
}

}  // namespace game
