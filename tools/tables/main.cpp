/*
 * Packs a folder of CSV tables into one output file, or prints the first error and fails.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "tables/TablePacker.h"

int main(int argc, char** argv) try {
  if (argc != 3) throw std::invalid_argument("usage: pack-tables CSV_FOLDER OUTPUT_FILE");
  // Packing comes before the output is opened, so a mistake in a table leaves an existing file
  // untouched.
  const std::string bytes = tables::PackTables(argv[1]);
  std::ofstream output(argv[2], std::ios::binary);
  if (!(output << bytes << std::flush)) throw std::runtime_error(fmt::format("{}: cannot be written", argv[2]));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
