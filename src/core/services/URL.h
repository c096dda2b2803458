#pragma once

#include <string>
#include <string_view>

namespace game {

/// An address with a query, whose pairs stand in the order they were set.
class URL {
 public:
  /// `path` is the scheme and host, and `base1` the resource on it.
  URL(std::string_view path, std::string_view base1);

  /// Throws if the key is there already.
  void setQuery(std::string_view key, std::string_view val);
  std::string ToString() const { return resource + '?' + query; }

  /// Percent-encodes every byte, letters and digits too.
  static std::string encodeURI(std::string_view str);

 private:
  std::string resource;
  std::string query;
};

}  // namespace game
