#pragma once

#include <filesystem>
#include <string>

namespace tables {

/// The bytes of the table file, made from one CSV file per table in `folder`. The first row of a file names its
/// columns, in any order; a column that is left out is zero or empty in every row.
///
/// Throws `std::runtime_error` at the first mistake, with a message that starts "file:line:column:".
std::string PackTables(const std::filesystem::path& folder);

}  // namespace tables
