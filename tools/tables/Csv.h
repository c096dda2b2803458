#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tables {

/// A cell and where it starts, counting from 1.
struct Cell {
  std::string text;
  int line = 0;
  int column = 0;
};

using CsvRow = std::vector<Cell>;

/// A mistake in a table. Its message reads "line:column: what is wrong".
class CellError : public std::runtime_error {
 public:
  CellError(const Cell& cell, std::string_view problem);
};

/// Splits a table into rows, one a line. Blank lines and lines that start with "#" are skipped, and so are the spaces
/// around a cell. A cell that holds a comma goes in double quotes, within which a quote is doubled.
std::vector<CsvRow> ParseCsv(std::string_view text);

}  // namespace tables
