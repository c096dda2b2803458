/*
 * Cuts the text into lines, then walks each line that holds cells with a cursor that moves only
 * forwards. Each cell records its position before it is read, so that errors found here or later
 * can point at it.
 */
#include "tables/Csv.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/TextParsing.h"

namespace tables {
namespace {

using game::Trim;

// The carriage return is here so that a line ending in CRLF may follow a closing quote.
constexpr std::string_view kSpaces = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class LineParser {
 public:
  LineParser(std::string_view text, int line) : text(text), line(line) {}

  CsvRow Parse() {
    CsvRow row;
    // A cell is read after each comma, even at the end of the line: "a," gives two cells, the
    // second empty.
    do {
      SkipSpaces();
      Cell& cell = row.emplace_back(Cell{"", line, static_cast<int>(at) + 1});
      cell.text = Accept('"') ? Quoted(cell) : Plain();
    } while (Accept(','));
    // A plain cell stops at a comma or the end, so only a quoted one can leave text behind, as in
    // "a" b.
    if (at != text.size()) throw CellError(row.back(), "text follows the closing quote");
    return row;
  }

 private:
  void SkipSpaces() { at = std::min(text.find_first_not_of(kSpaces, at), text.size()); }

  bool Accept(char c) {
    if (at == text.size() || text[at] != c) return false;
    ++at;
    return true;
  }

  std::string Plain() {
    const std::string_view cell = text.substr(at, text.find(',', at) - at);
    at += cell.size();
    return std::string(Trim(cell));
  }

  std::string Quoted(const Cell& cell) {
    std::string content;
    while (at < text.size()) {
      const char c = text[at++];
      // A second quote is consumed by Accept, and one is kept: "a""b" reads as a"b. Spaces within
      // the quotes stay.
      if (c == '"' && !Accept('"')) {
        SkipSpaces();
        return content;
      }
      content += c;
    }
    throw CellError(cell, "the quote is never closed");
  }

  std::string_view text;
  int line;
  std::size_t at = 0;
};

}  // namespace

CellError::CellError(const Cell& cell, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", cell.line, cell.column, problem)) {}

std::vector<CsvRow> ParseCsv(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<CsvRow> rows;
  // Skipped lines are counted too, so the numbers match those in an editor.
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (!Trim(line).empty() && !Trim(line).starts_with('#')) rows.push_back(LineParser(line, number).Parse());
  }
  return rows;
}

}  // namespace tables
