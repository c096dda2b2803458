#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using Json = nlohmann::ordered_json;

/// The parameters in reach at one place of a content file. Inner ones hide outer ones.
class ParameterScope {
 public:
  explicit ParameterScope(ParameterScope* outer = nullptr) : outer(outer) {}

  void Set(std::string_view name, Json value);

  /// Puts this scope inside another, and returns the one it was in.
  ParameterScope* Reparent(ParameterScope* newOuter) { return std::exchange(outer, newOuter); }

  /// The value, or null. A parameter that is looked up counts as used.
  const Json* Find(std::string_view name);

  /// The name of a parameter of this scope itself that nothing has looked up, or null.
  const std::string* FirstUnused() const;

 private:
  struct Parameter {
    std::string name;
    Json value;
    bool used = false;
  };

  ParameterScope* outer;
  std::vector<Parameter> parameters;
};

/// The value of an expression in the little language of docs/content.md. Throws `std::invalid_argument`.
Json Evaluate(std::string_view expression, ParameterScope& scope);

/// Everything is true but false, null, zero, and an empty text, list or object.
bool IsTrue(const Json& value);

/// A computed number as JSON, whole when it is whole so that it reads well inside a text.
Json NumberValue(double number);

}  // namespace engine
