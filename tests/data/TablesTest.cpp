/*
 * Checks the reader of the binary table file, and the packer that makes such files from CSV,
 * against a separate description of the format. Small helpers write numbers, texts, rows and
 * sections byte by byte, and the tests join them into whole, cut or damaged files for loadAll. One
 * test goes the other way and walks the game's own data file with the same description. The last
 * fixture packs CSV files from a temporary folder and loads the result, or expects an error that
 * names the place of the mistake.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <bit>
#include <map>
#include <set>

#include "data/tables/DataInputStream.h"
#include "data/tables/GameDataManager.h"
#include "engine/content/Assets.h"
#include "support/EngineTest.h"
#include "tables/TablePacker.h"

namespace game {
namespace {

using testing::ElementsAre;

// The file format, written out a second time so that a slip in the game's own declaration cannot hide itself.
// i int, f float, t text; capitals are lists of those. A PropValue is "ITT".
const std::map<int, std::string_view> kLayouts = {
    {202027745, "iittiiiittii"},
    {298191637, "itfi"},
    {670122293, "itt"},
    {791787592, "iiittfFfttttttiitt"},
    {1086628090, "itiiii"},
    {1122672959, "itiffftfff"},
    {1133221491, "iitii"},
    {1299384343, "itttttt"},
    {1308269664, "itti"},
    {1828203611, "iIIiI"},
    {1899972006, "iiiitFtiiIITT"},
    {1902935773, "itti"},
    {1963277387, "ift"},
    {1987753268, "iitittffFffttffffitffffftff"},
    {2005938690, "iITT"},
    {2055453880, "ittti"},
    {2122126387, "itti"},
};
// The skin and motion tables have the same layout, "itti", so ShopRow can write rows for both.
constexpr int kWeaponTable = 202027745;
constexpr int kSkinTable = 1308269664;
constexpr int kMotionTable = 2122126387;

// The high byte comes first, and bits above the lowest 16 are dropped by the casts.
std::string Short(std::size_t value) { return {static_cast<char>(value >> 8U), static_cast<char>(value)}; }
// Two shorts, high half first, so 258 becomes 00 00 01 02. Negative numbers come out in two's
// complement, with -1 as four FF bytes.
std::string Int(std::int64_t value) {
  return Short(static_cast<std::size_t>(value) >> 16U) + Short(static_cast<std::size_t>(value));
}
// The length counts bytes, not characters, and has two bytes to itself, so 65535 is the longest
// text that can be written.
std::string Text(std::string_view text) { return Short(text.size()).append(text); }
// Twelve bytes in all. The length covers the rows alone, without the header.
std::string Header(int id, std::int64_t length, int count) { return Int(id) + Int(length) + Int(count); }
// Works out the length from the rows but takes the count on trust, so a test can give a count that
// does not match.
std::string Section(int id, int count, const std::string& rows) { return Header(id, std::ssize(rows), count) + rows; }
std::string ShopRow(int id, std::string_view model = "model") { return Int(id) + Text(model) + Text("icon") + Int(-1); }

/// A row whose values count up from `first`, two to a list.
std::string CountingRow(std::string_view layout, int first) {
  // Each value takes the next number, so a cell read from the wrong place shows a wrong number.
  // For "iIIiI" from 100 the row is 100, [101, 102], [103, 104], 105, [106, 107].
  std::string row;
  for (const char type : layout) {
    const bool isList = std::isupper(type) != 0;
    if (isList) row += Short(2);
    for (int i = 0; i < (isList ? 2 : 1); ++i, ++first) {
      if (std::tolower(type) == 'i') row += Int(first);
      // Floats are stored as their IEEE bit pattern in the same four bytes as a whole number.
      if (std::tolower(type) == 'f') row += Int(std::bit_cast<std::int32_t>(static_cast<float>(first)));
      if (std::tolower(type) == 't') row += Text(std::to_string(first));
    }
  }
  return row;
}

// Every layout starts with a whole number, which serves as the id, so each table has the rows 900
// and 100. The larger id comes first, so a lookup that took ids for positions or expected them
// sorted would fail.
std::string CountingFile() {
  std::string file;
  for (const auto& [id, layout] : kLayouts) file += Section(id, 2, CountingRow(layout, 900) + CountingRow(layout, 100));
  return file;
}

/// Lists a loaded row's values.
struct Flattened {
  void Add(int value) { values.push_back(value); }
  void Add(float value) { values.push_back(static_cast<int>(value)); }
  void Add(const std::string& value) { values.push_back(std::stoi(value)); }
  // The order follows "ITT", the way a PropValue is stored in the file, so the numbers keep
  // counting up through it.
  void Add(const PropValue& value) { Add(value.ids), Add(value.count), Add(value.value); }
  // Hands each element back to the overload for its type, so lists need no code of their own.
  template <class T>
  void Add(const std::vector<T>& list) {
    for (const T& element : list) Add(element);
  }

  std::vector<int> values;
};

class Tables : public engine::EngineTest {
 protected:
  // A manager of its own, so loading here leaves the singleton's tables as they are.
  GameDataManager tables;
};

TEST_F(Tables, LoadEveryCellOfAFileWrittenFromTheFormatAlone) {
  // The section with the unknown id comes first and its rows are plain text. It has to be skipped
  // by its length, without a log line, or everything behind it would be misread.
  tables.loadAll(Section(42, 1, "a table from some other version") + CountingFile());

  EXPECT_THAT(log.lines, testing::IsEmpty());
  tables.ForEachTable([](auto& table) {
    ASSERT_EQ(table.list.size(), 2U);
    SCOPED_TRACE(table.list[0].kTableName);
    EXPECT_EQ(table.GetBean(100), &table.list[1]);
    EXPECT_EQ(table.GetBean(101), nullptr);
    Flattened row;
    std::apply([&](const auto&... cell) { (row.Add(cell), ...); }, table.list[1].Cells());
    // Cells() lists the row in the order of the file, so value number i must be 100 + i.
    for (std::size_t i = 0; i < row.values.size(); ++i) EXPECT_EQ(row.values[i], 100 + i);
  });
  // The loop above would not notice two members of the same type with their names exchanged, so a
  // few are checked by name. With no lists before it, the eighth cell of a weapon row is 107.
  EXPECT_EQ(tables.t_weaponContainer.GetBean(100)->m_unlockLevel, 107);
  EXPECT_EQ(tables.t_levelContainer.GetBean(100)->m_small1, "111");
  EXPECT_EQ(tables.t_envColorContainer.GetBean(100)->m_camera, "104");
  EXPECT_EQ(tables.t_skillContainer.GetBean(100)->m_noMoveTime, 124);
  EXPECT_EQ(tables.getLanguage(100), "102");
}

TEST_F(Tables, TheBakedFileCanBeReadFromTheFormatAlone) {
  const std::string file = engine::BuiltIn().ReadFile("Data/data").value();
  std::size_t at = 0;
  // Reads a number with the high byte first and moves on. Running past the end throws, because
  // at() checks its index.
  const auto number = [&](int width) {
    std::size_t value = 0;
    while (width-- > 0) value = value * 256 + static_cast<unsigned char>(file.at(at++));
    return value;
  };
  // A list starts with a two-byte count and a text with a two-byte length; every other cell is
  // four bytes.
  const auto skipCell = [&](char type) {
    for (std::size_t count = std::isupper(type) != 0 ? number(2) : 1; count > 0; --count) {
      const std::size_t size = std::tolower(type) == 't' ? number(2) : 4;
      at += size;
    }
  };

  // Each table found is taken out of this map. An unknown id or a second section with the same id
  // therefore finds nothing, and whatever remains at the end was missing from the file.
  std::map<int, std::string_view> unseen = kLayouts;
  while (at < file.size()) {
    const auto table = unseen.extract(static_cast<int>(number(4)));
    ASSERT_FALSE(table.empty());
    const std::size_t length = number(4);
    // The row count has not been read yet at this point, hence the extra 4.
    const std::size_t end = at + 4 + length;
    for (std::size_t rows = number(4); rows > 0; --rows) std::ranges::for_each(table.mapped(), skipCell);
    ASSERT_EQ(at, end);
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}

TEST_F(Tables, AFileCutOffAtAnyByteKeepsItsWholeRowsAndSaysSo) {
  // Maps the file size at which a row is complete to the number of whole rows up to there. The
  // first table has rows of 52 bytes behind a 12-byte header, so they end at 64 and 116, and a cut
  // at 100 bytes leaves one row.
  std::map<std::size_t, std::size_t> rowsUpTo = {{0, 0}};
  std::set<std::size_t> sectionEnds = {0};
  for (const auto& [id, layout] : kLayouts) {
    const std::size_t rowSize = CountingRow(layout, 100).size();
    const std::size_t start = *sectionEnds.rbegin() + 12;
    // The map's size before the insertion is the number of this row, since the entry for 0 is
    // already in it. One row size serves for both rows because all their numbers have three
    // digits.
    for (const std::size_t end : {start + rowSize, start + 2 * rowSize}) rowsUpTo.emplace(end, rowsUpTo.size());
    sectionEnds.insert(start + 2 * rowSize);
  }

  const std::string file = CountingFile();
  for (std::size_t size = 0; size <= file.size(); ++size) {
    log.lines.clear();
    // A block of exactly this size, so that the sanitizer sees a read beyond it.
    const std::vector<char> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    GameDataManager loaded;
    loaded.loadAll({cut.data(), cut.size()});

    std::size_t rows = 0;
    loaded.ForEachTable([&](const auto& table) { rows += table.list.size(); });
    // The entry before the first larger size is the last row that fits into the cut.
    ASSERT_EQ(rows, std::prev(rowsUpTo.upper_bound(size))->second) << size;
    // A file that ends exactly after a section, or is empty, looks complete and must stay silent.
    // Any other size must be logged.
    ASSERT_EQ(log.lines.empty(), sectionEnds.contains(size)) << size;
  }
}

TEST_F(Tables, DamageCostsOnlyTheRestOfItsOwnTable) {
  const std::string twoSkins = ShopRow(1) + ShopRow(2);
  // Each damaged skin section is followed by an intact motion section, which shows whether reading
  // found its way on. A repeated id costs only the repeat, a text claiming 60000 bytes costs its
  // own row, and an impossible count costs all the rows. A length beyond the file still gives both
  // rows and the next table. A length of -12, if followed, would lead back to its own header, so
  // reading ends there.
  const struct {
    std::string skins;
    std::size_t rowsKept;
    std::size_t motionsLoaded;
    std::string_view logged;
  } cases[] = {
      {Section(kSkinTable, 3, ShopRow(1) + ShopRow(1) + ShopRow(2)), 2, 1, "t_skinContainer same key:1"},
      {Section(kSkinTable, 2, ShopRow(1) + Int(2) + Short(60000)), 1, 1, "t_skinBean.bytes"},
      {Section(kSkinTable, -1, twoSkins), 0, 1, "import data error: "},
      {Section(kSkinTable, 0x7FFFFFFF, twoSkins), 0, 1, "import data error: "},
      {Header(kSkinTable, 0x7FFFFFFF, 2) + twoSkins, 2, 1, "bytes long"},
      {Header(42, -12, 0), 0, 0, "bytes long"},
  };
  for (const auto& [skins, rowsKept, motionsLoaded, logged] : cases) {
    log.lines.clear();
    GameDataManager loaded;
    loaded.loadAll(skins + Section(kMotionTable, 1, ShopRow(7)));
    EXPECT_EQ(loaded.t_skinContainer.list.size(), rowsKept) << logged;
    EXPECT_EQ(loaded.t_motionContainer.list.size(), motionsLoaded) << logged;
    EXPECT_EQ(log.Count(logged), 1) << logged;
  }
}

// The second section replaces the first as a whole, so row 1 is gone. The unlock level is the
// eighth number of a row: weapon 6 keeps its 13, while weapon 3, with 10 in the file, is given 6.
TEST_F(Tables, ALaterSectionReplacesAnEarlierAndUnlockLevelsAreFixed) {
  const std::string_view layout = kLayouts.at(kWeaponTable);
  tables.loadAll(Section(kWeaponTable, 1, CountingRow(layout, 1)) +
                 Section(kWeaponTable, 2, CountingRow(layout, 6) + CountingRow(layout, 3)));

  EXPECT_EQ(tables.t_weaponContainer.GetBean(1), nullptr);
  EXPECT_EQ(tables.t_weaponContainer.list.at(0).m_unlockLevel, 13);
  EXPECT_EQ(tables.t_weaponContainer.list.at(1).m_unlockLevel, 6);
}

// Each broken sequence becomes one replacement character and the intact bytes around it stay, so
// the z after a cut-off sequence survives. Overlong forms and surrogates are replaced byte by
// byte.
TEST(TableText, ReplacesWhatIsNotUtf8) {
  const std::pair<std::string, std::string> cases[] = {
      {"关卡 é 😀", "关卡 é 😀"},
      {"a\xFFz", "a\uFFFDz"},
      {"\xE5\x85z", "\uFFFDz"},
      {"\xC0\x80", "\uFFFD\uFFFD"},
      {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"z\xF0\x9F", "z\uFFFD"},
      {std::string(65535, 'x'), std::string(65535, 'x')},
  };
  for (const auto& [bytes, text] : cases) {
    const std::string cells = Text(bytes) + Int(-1);
    DataInputStream dis(cells);
    EXPECT_EQ(dis.ReadUTF(), text);
    // The number behind the text only reads as -1 if exactly the stated bytes were consumed, even
    // when the replacements made the text longer.
    EXPECT_EQ(dis.ReadInt(), -1);
  }
}

class Packer : public Tables {
 protected:
  // Gives every table a file with nothing but the id column, so a test has to write only the one
  // it is about. The template parameter is there to reach the table name of each row type.
  Packer() {
    tables.ForEachTable([this]<class Row>(const TableContainer<Row>&) {
      folder.Write(fmt::format("{}.csv", Row::kTableName), "t_id");
    });
  }

  engine::TempFolder folder;
};

TEST_F(Packer, PacksListsQuotesAndColumnsInAnyOrder) {
  // The bars separate the three parts of a PropValue and the semicolons the elements of a list, so
  // "1;2|5|" has the ids 1 and 2, the count "5" and an empty last part. In quotes a comma is plain
  // text and a doubled quote stands for one.
  folder.Write("prop.csv",
               "# A comment\r\nvalues, t_id, package, icon\r\n\r\n1.5; -2, 7, 1;2|5|, \"a, \"\"b\"\"\" \r\n");
  tables.loadAll(::tables::PackTables(folder.Path()));

  const t_propBean& row = tables.t_propContainer.list.at(0);
  EXPECT_EQ(row.m_t_id, 7);
  EXPECT_EQ(row.m_icon, "a, \"b\"");
  EXPECT_THAT(row.m_values, ElementsAre(1.5F, -2.0F));
  EXPECT_THAT(row.m_package.ids, ElementsAre(1, 2));
  EXPECT_THAT(row.m_package.count, ElementsAre("5"));
}

TEST_F(Packer, NamesTheFileLineAndColumnOfAMistake) {
  // Positions are given as line and column, both from 1. Blank lines count and leading spaces are
  // skipped, so the bad cell in "2, 1O" on the fourth line is at 4:4. A header is checked even
  // when no rows follow it.
  const std::pair<const char*, const char*> cases[] = {
      {"t_id,coin\n1,5\n\n2, 1O", "skin.csv:4:4: coin: \"1O\" is not a whole number"},
      {"t_id,coin\n1,4000000000", "skin.csv:2:3: coin"},
      {"t_id,coin\n1,", "skin.csv:2:3: coin"},
      {"t_id,price", "skin.csv:1:6: there is no column \"price\""},
      {"t_id,coin,coin", "skin.csv:1:11: the column \"coin\" comes twice"},
      {"coin\n1", "skin.csv:1:1: the column \"t_id\" is missing"},
      {"t_id,coin\n1,2,3", "skin.csv:2:5: the row has 3 cells"},
      {"t_id\n1\n1", "skin.csv:3:1: an earlier row has the id 1"},
      {"t_id,icon\n1,\"open", "skin.csv:2:3: the quote is never closed"},
  };
  for (const auto& [csv, message] : cases) {
    folder.Write("skin.csv", csv);
    EXPECT_THAT([this] { ::tables::PackTables(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace game
