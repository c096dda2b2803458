/*
 * Carries a window through its life on a layer: built on first reaching the stage, then shown and
 * hidden any number of times, and finally closed and disposed of. The stage events do part of the
 * work: being added leads to `OnInit`, and being removed leads to `Hide`, which is how `Close`
 * comes to run `OnHide`. The rest fits the page to the screen, wires its close button and drag
 * area, and plays its bounces.
 */
#include "ui/BaseWindow.h"

#include <stdexcept>

#include "core/TextParsing.h"
#include "core/events/EventDispatcher.h"
#include "core/events/EventID.h"
#include "engine/ui/widgets/Stage.h"
#include "ui/UIManager.h"

namespace game {

using engine::Group;
using engine::Relation;
using engine::TheStage;
using engine::Widget;

// The stage's setting is just the starting value. The field is read at each touch, so a window can
// change it later.
BaseWindow::BaseWindow(std::string_view name) : bringToFontOnClick(TheStage().bringWindowToFrontOnClick) {
  SetName(name);
  onAddedToStage.Add({this, &BaseWindow::Init});
  onRemovedFromStage.Add({this, &BaseWindow::Hide});
  onTouchCapture.Add({this, [this] {
                        if (isShowing() && bringToFontOnClick) BringToFront();
                      }});
}

void BaseWindow::Init() {
  // The flag is set before the call, so `OnInit` is not entered a second time, even if it puts the
  // window back on the stage or throws.
  if (!std::exchange(inited, true)) OnInit();
}

void BaseWindow::Show() {
  if (!root) {
    LogError("窗口root节点为空");
    return;
  }
  // Cleared before `AddChild`, because `OnInit` may run inside it and close the window again.
  // Clearing the flags afterwards would lose that.
  isClose = isHide = false;
  if (Parent() != root.Get()) root->AddChild(*this);
  if (isClose) return;  // By its own `OnInit`.

  isHide = false;  // Leaving another layer has hidden it.
  SetPresent(true);
  EventDispatcher::Singleton().DispatchEvent(EventID::WindowOpen, Name());
  OnShown();
}

// A hidden window that is closed later comes through here again on leaving the stage, so `OnHide`
// must bear running twice.
void BaseWindow::Hide() {
  isHide = true;
  SetPresent(false);
  EventDispatcher::Singleton().DispatchEvent(EventID::WindowClose, Name());
  OnHide();
}

void BaseWindow::Close() {
  // Makes a repeated call harmless, including one from within `OnClose`.
  if (std::exchange(isClose, true)) return;
  engine::Guarded([this] { OnClose(); });
  HideWindowImmediately(true);
}

void BaseWindow::HideWindowImmediately(bool dispose) {
  // Changes the looks alone: `isHide` stays as it was, no event is sent and `OnHide` does not run.
  if (!dispose) {
    SetPresent(false);
    return;
  }
  isClose = true;
  // Before `Dispose`, so that `OnHide` still finds the window's widgets intact.
  RemoveFromParent();
  Dispose();
}

void BaseWindow::SetPresent(bool isPresent) {
  SetVisible(isPresent);
  SetTouchable(isPresent);
}

void BaseWindow::CloseWin() { UIManager::Singleton().CloseWindow(Name()); }

void BaseWindow::HideWin() { UIManager::Singleton().HideWindow(Name()); }

void BaseWindow::ShowAnim(const Rubber& bounce) {
  // The rubber leaves other tweens running, and two of them would pull at the same scale.
  contentPane->StopTweens();
  UIAnimTool::DoRubberAnim(contentPane, bounce);
}

void BaseWindow::CloseAnim(float max, float time2, float time3) { Bump(max, time2, time3, &BaseWindow::CloseWin); }

void BaseWindow::HideAnim(float max, float time2, float time3) { Bump(max, time2, time3, &BaseWindow::HideWin); }

// `then` runs after both halves: by default the page grows to 1.03 in 0.1 s, returns to 1 in
// another 0.1 s, and is closed or hidden after 0.2 s. It needs a page to be set.
void BaseWindow::Bump(float max, float time2, float time3, void (BaseWindow::*then)()) {
  contentPane->StopTweens();
  UIAnimTool::Bump(*contentPane, max, time2, time3, {this, then});
}

// The last child lies on top. A hidden window keeps its place on the layer, so it can still be the
// top one.
bool BaseWindow::isTop() const { return isShowing() && &Parent()->Child(Parent()->ChildCount() - 1) == this; }

void BaseWindow::CenterOn(Widget& area, bool restraint) {
  // Whole pixels: an area 1920 wide and a window 601 wide give 659.5, cut to 659.
  SetPosition(glm::trunc((area.Size() - Size()) * 0.5F));
  if (!restraint) return;
  AddRelation(area, Relation::Centre);
  AddRelation(area, Relation::Middle);
}

Group& BaseWindow::BuildPage(const PackageComNamePair& entry) {
  Group* page = UIManager::Singleton().CreateUIPage(entry);
  if (!page) throw std::runtime_error(fmt::format("{} has no page: UI/{}/{}", Name(), entry.package, entry.comName));
  SetContentPane(page);
  return *page;
}

void BaseWindow::SetContentPane(Group* pane) {
  if (pane == contentPane.Get()) return;
  if (contentPane) RemoveChild(*contentPane);
  contentPane = pane;
  frame = nullptr;
  if (!pane) return;

  Group& screen = TheStage().Root();
  AddChild(*pane);
  // Sized by hand once; the relations below then follow later changes of the screen.
  SetSize(screen.Size());
  pane->SetSize(screen.Size());
  for (const Relation relation : {Relation::Size, Relation::Centre, Relation::Middle}) {
    pane->AddRelation(screen, relation);
  }
  pane->SetPosition({0, 0});

  frame = pane->Find<Group>("frame");
  if (!frame) return;
  SetCloseButton(frame->Find("closeButton"));
  SetDragArea(frame->Find("dragArea"));
  contentArea = frame->Find("contentArea");
}

void BaseWindow::SetCloseButton(Widget* button) {
  // Detaches the old button first, so that it no longer closes this window, and so that setting
  // the same button twice leaves one handler. Null just detaches.
  if (closeButton) closeButton->onClick.Remove({this, &BaseWindow::Close});
  closeButton = button;
  if (closeButton) closeButton->onClick.Add({this, &BaseWindow::Close});
}

void BaseWindow::SetDragArea(Widget* area) {
  if (dragArea) {
    dragArea->SetDraggable(false);
    dragArea->onDragStart.Remove({this, &BaseWindow::OnDragAreaStart});
  }
  dragArea = area;
  if (dragArea) {
    dragArea->SetDraggable(true);
    dragArea->onDragStart.Add({this, &BaseWindow::OnDragAreaStart});
  }
}

void BaseWindow::OnDragAreaStart(engine::WidgetTouch& touch) {
  // The area's own drag is called off and the window's begun with the same finger, so the area
  // keeps its place within the window.
  touch.preventDrag = true;
  StartDrag(touch.finger);
}

Widget* BaseWindow::GetUIObjectByPath(std::string_view path) const {
  if (path.empty()) return nullptr;
  Widget* found = contentPane.Get();
  for (const std::string_view step : Split(path, pathSegChar)) {
    // Empty steps are skipped, so "a//b" means "a/b" and "/" alone gives the page itself. A step
    // that fails, or that meets a widget which is not a group, leaves null to the end of the path.
    if (step.empty()) continue;
    const Group* group = found ? found->As<Group>() : nullptr;
    found = group ? group->Find(step) : nullptr;
  }
  if (!found) LogError("不能找到ui对象,win name:{},:{}", Name(), path);
  return found;
}

}  // namespace game
