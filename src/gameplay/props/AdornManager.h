#pragma once

#include <string_view>
#include <vector>

#include "core/Basics.h"
#include "core/Singleton.h"

namespace game {

struct t_adornBean;

/// Keeps the scenery around a zone out of the way of the zone that is built after it. A zone's "adornRoot" holds slots,
/// each tagged with its row of the adornment table, which gives the ground that it needs.
class AdornManager final : public SingletonTemplate<AdornManager> {
 public:
  void Init() { UpdateAdorns(); }
  void UpdateAdorns();

  /// Shows the slots that have room and hides the others. A root is judged once, until the level is torn down.
  void HandleAdornByRoot(Node* root);
  void HandleAdornVisble(Node* slot) const;
  void HideAdorns();

  /// Fills the slots that have room with random adornments instead.
  void GenAdornByRoot(Node* root);
  void GenAdornAtPos(const Node* slot);
  void ClearAdorns();

  /// Null when there is no such row.
  const t_adornBean* GetRandomAdorn() const;
  const t_adornBean* GetAdornbean(std::string_view name) const;
  const t_adornBean* GetAdornbean(int id) const;

 private:
  /// Whether the root is new.
  bool Register(Node* root);

  std::vector<const t_adornBean*> list;
  std::vector<Ref<Node>> adorns;
  std::vector<Ref<Node>> adornRootDict;
};

}  // namespace game
