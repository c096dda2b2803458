/*
 * Decides by a physics box test, sized from a table row, whether a scenery slot has room. There
 * are two ways through: HandleAdornByRoot shows or hides the slots themselves, and GenAdornByRoot
 * spawns models at them. Both pass through Register, so a root taken by one is refused by the
 * other until HideAdorns or ClearAdorns empties the shared list of roots. UpdateAdorns has to run
 * first, since both ways look their rows up in the list it fills.
 */
#include "gameplay/props/AdornManager.h"

#include "data/tables/GameDataManager.h"
#include "engine/physics/Physics.h"
#include "gameplay/pickups/DataComponent.h"
#include "resources/pools/ResHelper.h"

namespace game {
namespace {

constexpr float kHalfHeadroom = 2;

bool IsTaken(const Node& slot, const t_adornBean& row) {
  // The row holds full widths and the box takes halves, with m_y lying along z. The cast comes
  // before the division, so an m_x of 5 gives 2.5.
  const Vec3 halfExtents{static_cast<float>(row.m_x) / 2, kHalfHeadroom, static_cast<float>(row.m_y) / 2};
  return Service<engine::Physics>().CheckBox(slot.Position(), halfExtents);
}

}  // namespace

void AdornManager::UpdateAdorns() {
  list.clear();
  // These are pointers into the table's own list, so they hold only while its rows stay where they
  // are.
  for (const t_adornBean& row : GameDataManager::Instance().t_adornContainer.list) list.push_back(&row);
}

void AdornManager::HandleAdornByRoot(Node* root) {
  if (!Register(root)) return;
  for (Node* slot : root->Children()) HandleAdornVisble(slot);
}

void AdornManager::HandleAdornVisble(Node* slot) const {
  const DataComponent* tags = slot ? slot->Get<DataComponent>() : nullptr;
  if (!tags || tags->datas.empty()) return;
  // A slot whose tag matches no row keeps the state it had, as does one without tags.
  if (const t_adornBean* row = GetAdornbean(tags->datas.front().id)) slot->SetActive(!IsTaken(*slot, *row));
}

void AdornManager::HideAdorns() {
  // The exchange empties the list before the loop, so the same roots can be registered again
  // afterwards.
  for (const Ref<Node>& root : std::exchange(adornRootDict, {})) {
    if (root && root->ChildCount() > 0) root->SetActive(false);
  }
}

void AdornManager::GenAdornByRoot(Node* root) {
  if (!Register(root)) return;
  for (const Node* slot : root->Children()) GenAdornAtPos(slot);
}

void AdornManager::GenAdornAtPos(const Node* slot) {
  const t_adornBean* row = slot ? GetRandomAdorn() : nullptr;
  if (!row) return;
  const bool isHave = IsTaken(*slot, *row);
  const Vec3 at = slot->Position();
  LogError("isHave:{} pos;({:.2f}, {:.2f}, {:.2f}) name;{}", FlagText(isHave), at.x, at.y, at.z, slot->Name());
  // A row that does not fit leaves the slot empty; no smaller one is tried in its place.
  if (!isHave) adorns.emplace_back(ResHelper::CreateModel("Adorn/" + row->m_name, at));
}

void AdornManager::ClearAdorns() {
  for (Ref<Node>& adorn : adorns) ResHelper::DestroyNode(adorn);
  adorns.clear();
  adornRootDict.clear();
}

const t_adornBean* AdornManager::GetRandomAdorn() const { return list.empty() ? nullptr : Random().Pick(list); }

const t_adornBean* AdornManager::GetAdornbean(std::string_view name) const {
  const auto found = std::find_if(list.begin(), list.end(), [name](const auto* row) { return row->m_name == name; });
  return found == list.end() ? nullptr : *found;
}

const t_adornBean* AdornManager::GetAdornbean(int id) const {
  const auto found = std::find_if(list.begin(), list.end(), [id](const auto* row) { return row->m_t_id == id; });
  return found == list.end() ? nullptr : *found;
}

bool AdornManager::Register(Node* root) {
  if (!root || std::find(adornRootDict.begin(), adornRootDict.end(), root) != adornRootDict.end()) return false;
  adornRootDict.emplace_back(root);
  return true;
}

}  // namespace game
