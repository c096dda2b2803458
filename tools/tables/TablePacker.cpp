/*
 * Builds each table's section from its CSV file and joins the sections into one string. A sheet is
 * parsed and checked for shape first, which lets the later steps look up cells by column name
 * without checking bounds. Its cells are then encoded in the order of the table's fields, whatever
 * the order in the CSV. Errors gain detail on the way out: the column and position are added at
 * the cell, the path at the file.
 */
#include "tables/TablePacker.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <type_traits>

#include "data/tables/GameDataManager.h"
#include "tables/CellWriter.h"
#include "tables/Csv.h"

namespace tables {
namespace {

constexpr std::string_view kIdColumn = "t_id";
constexpr std::string_view kFieldPrefix = "m_";

/// A CSV file whose shape has been checked against its table's columns.
class Sheet {
 public:
  // The column names are views into `fieldNames`, which must outlive the sheet. A field "m_t_id"
  // is the column "t_id"; the prefix is cut by length, not compared.
  Sheet(std::string_view text, std::string_view fieldNames) : rows(ParseCsv(text)) {
    for (const std::string_view field : CellWriter::Split(fieldNames, ',')) {
      columns.push_back(field.substr(kFieldPrefix.size()));
    }
    if (rows.empty()) throw CellError({"", 1, 1}, "the row of column names is missing");
    header = rows.front();
    rows.erase(rows.begin());
    CheckHeader();
    CheckRows();
  }

  /// The cell of `row` in the named column, or null if the file leaves the column out.
  const Cell* Find(const CsvRow& row, std::string_view column) const {
    const auto found = std::ranges::find(header, column, &Cell::text);
    // The index is valid in `row` because CheckRows has held every row to the header's length.
    return found == header.end() ? nullptr : &row[static_cast<std::size_t>(found - header.begin())];
  }

  std::vector<std::string_view> columns;  ///< In the table file's order.
  std::vector<CsvRow> rows;

 private:
  void CheckHeader() const {
    for (const Cell& name : header) {
      if (std::ranges::count(columns, name.text) == 0) {
        throw CellError(name, "there is no column \"" + name.text + "\"");
      }
      // Find returns the first match, so a cell that is not at that address repeats an earlier
      // name.
      if (Find(header, name.text) != &name) throw CellError(name, "the column \"" + name.text + "\" comes twice");
    }
    if (!Find(header, kIdColumn)) throw CellError(header.front(), "the column \"t_id\" is missing");
  }

  void CheckRows() const {
    for (const CsvRow& row : rows) {
      if (row.size() == header.size()) continue;
      throw CellError(row.back(), fmt::format("the row has {} cells for {} columns", row.size(), header.size()));
    }
  }

  CsvRow header;
};

template <class T>
void WriteCell(CellWriter& out, const Sheet& sheet, const CsvRow& row, std::string_view column, const T& type) {
  const Cell* cell = sheet.Find(row, column);
  // Only a column that is left out gets this default; an empty cell in a column that is present is
  // passed on as it stands.
  if (!cell) return out.Write(std::is_arithmetic_v<T> ? "0" : "", type);
  try {
    out.Write(cell->text, type);
  } catch (const std::invalid_argument& error) {
    throw CellError(*cell, fmt::format("{}: {}", column, error.what()));
  }
}

template <class Row>
std::string PackSection(std::string_view csv) {
  const Sheet sheet(csv, Row::kFieldNames);
  CellWriter body;
  std::set<int> ids;
  Row types;
  for (const CsvRow& row : sheet.rows) {
    auto column = sheet.columns.begin();
    // The comma fold runs from left to right, which keeps `column` in step with the fields.
    // `kFieldNames` and `Cells()` must therefore agree in order and number.
    std::apply([&](const auto&... type) { (WriteCell(body, sheet, row, *column++, type), ...); }, types.Cells());
    const Cell& id = *sheet.Find(row, kIdColumn);
    if (!ids.insert(std::stoi(id.text)).second) throw CellError(id, "an earlier row has the id " + id.text);
  }

  // Written after the body because it holds the body's size, without these 12 bytes. Two rows of
  // 10 bytes each give a size of 20, a count of 2 and a section of 32 bytes.
  CellWriter header;
  header.WriteInt(Row::kTableId);
  header.WriteInt(static_cast<std::uint32_t>(body.bytes.size()));
  header.WriteInt(static_cast<std::uint32_t>(sheet.rows.size()));
  return header.bytes + body.bytes;
}

template <class Row>
std::string PackFile(const std::filesystem::path& folder, const game::TableContainer<Row>& /*table*/) {
  const std::string path = folder / fmt::format("{}.csv", Row::kTableName);
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream text;
  // An empty file adds nothing here and fails in Sheet as a missing row of names.
  text << file.rdbuf();
  try {
    return PackSection<Row>(text.str());
  } catch (const CellError& error) {
    throw std::runtime_error(path + ":" + error.what());
  }
}

}  // namespace

std::string PackTables(const std::filesystem::path& folder) {
  std::string bytes;
  // The order in which the manager visits its tables is the order of the sections.
  game::GameDataManager().ForEachTable([&](const auto& table) { bytes += PackFile(folder, table); });
  return bytes;
}

}  // namespace tables
