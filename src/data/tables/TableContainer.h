#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

/// One design table. It is filled at start-up and never changes afterwards, so pointers to its rows may be kept.
template <class Bean>
class TableContainer {
 public:
  using Row = Bean;

  /// The row with this id, or null.
  const Row* GetBean(int id) const {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &list[found->second];
  }

  const std::vector<Row>& getList() const { return list; }

  /// Where in the list each id is.
  const std::unordered_map<int, std::size_t>& getMap() const { return map; }

  /// Appends a row. Returns false if its id is taken; `GetBean` then goes on giving the earlier row.
  bool Add(Row row) {
    list.push_back(std::move(row));
    return map.emplace(list.back().m_t_id, list.size() - 1).second;
  }

  std::vector<Row> list;  ///< In file order.

 private:
  std::unordered_map<int, std::size_t> map;
};

}  // namespace game
