/*
 * Grows a query pair by pair, encoding both sides, so that a `&` or `=` inside a key or value
 * cannot be taken for a separator.
 */
#include "core/services/URL.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

URL::URL(std::string_view path, std::string_view base1) : resource(std::string(path).append(base1)) {}

void URL::setQuery(std::string_view key, std::string_view val) {
  const std::string name = encodeURI(key) + '=';
  // Matching from the start or a `&` up to the `=` keeps `id` from being found inside `appid`.
  if (query.starts_with(name) || query.find('&' + name) != std::string::npos) {
    throw std::invalid_argument(fmt::format("the query has \"{}\" already", key));
  }
  if (!query.empty()) query += '&';
  query += name + encodeURI(val);
}

std::string URL::encodeURI(std::string_view str) {
  std::string encoded;
  for (const char byte : str) encoded += fmt::format("%{:02x}", static_cast<unsigned char>(byte));
  return encoded;
}

}  // namespace game
