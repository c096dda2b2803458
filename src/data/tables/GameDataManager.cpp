#include "data/tables/GameDataManager.h"

#include <array>

#include "core/Basics.h"
#include "data/tables/DataInputStream.h"

namespace game {
namespace {

constexpr std::size_t kHeaderSize = 12;

struct SectionHeader {
  std::int32_t tableId;
  std::int32_t byteLength;
  std::int32_t rowCount;
};

/// The shop and the offers are paced around these levels, so the table has no say in them.
void FixUnlockLevel(t_weaponBean& weapon) {
  constexpr std::array<std::pair<int, int>, 4> kUnlockLevels{{{2, 3}, {3, 6}, {4, 10}, {5, 15}}};
  for (const auto& [id, level] : kUnlockLevels) {
    if (weapon.m_t_id == id) weapon.m_unlockLevel = level;
  }
}

bool Fits(std::int32_t count, const DataInputStream& dis) {
  return count >= 0 && static_cast<std::size_t>(count) <= dis.Available();
}

template <class Row>
void LoadData(Row& row, DataInputStream& dis) {
  std::apply([&dis](auto&... cell) { (dis.Read(cell), ...); }, row.Cells());
}

/// Replaces the table's rows. After an error, which gives false, it holds those read so far.
template <class Row>
bool loadDataFromBin(TableContainer<Row>& table, DataInputStream& dis, std::int32_t rowCount) try {
  table = {};
  if (!Fits(rowCount, dis)) throw TableError(fmt::format("there cannot be {} rows in ", rowCount));
  for (std::int32_t i = 0; i < rowCount; ++i) {
    Row row;
    LoadData(row, dis);
    if constexpr (std::is_same_v<Row, t_weaponBean>) FixUnlockLevel(row);
    if (table.Add(std::move(row))) continue;
    LogError("t_{}Container same key:{}", Row::kTableName, table.list.back().m_t_id);
    throw TableError("an id comes twice in ");
  }
  return true;
} catch (const TableError& error) {
  LogError("import data error: {}t_{}Bean.bytes", error.what(), Row::kTableName);
  return false;
}

/// Loads one section and leaves `dis` at the next, or at the end if there is no telling where that is.
void LoadSection(GameDataManager& tables, DataInputStream& dis) {
  const SectionHeader header{dis.ReadInt(), dis.ReadInt(), dis.ReadInt()};
  const bool hasLength = Fits(header.byteLength, dis);
  if (!hasLength) LogError("Table {} cannot be {} bytes long", header.tableId, header.byteLength);

  DataInputStream rows = dis;
  bool isLoaded = false;
  tables.ForEachTable([&]<class Row>(TableContainer<Row>& table) {
    if (Row::kTableId == header.tableId) isLoaded = loadDataFromBin(table, rows, header.rowCount);
  });
  if (isLoaded) {
    dis = rows;
  } else {
    dis.Skip(hasLength ? static_cast<std::size_t>(header.byteLength) : dis.Available());
  }
}

}  // namespace

GameDataManager& GameDataManager::Instance() { return Service<GameDataManager>(); }

void GameDataManager::loadAll(std::string_view data) {
  DataInputStream dis(data);
  while (dis.Available() >= kHeaderSize) LoadSection(*this, dis);
  if (dis.Available() > 0) LogError("The table file ends inside a section's header");
}

std::string_view GameDataManager::getLanguage(int id) const {
  const t_languageBean* row = t_languageContainer.GetBean(id);
  if (row && curLaung == "cn") return row->m_ch;
  if (row && curLaung == "en") return row->m_en;
  return {};
}

}  // namespace game
