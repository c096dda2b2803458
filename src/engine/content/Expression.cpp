/*
 * Computes an expression while reading it, without building a tree. A method for each level of
 * precedence calls the next tighter one for its operands and takes tokens from the front of
 * `rest`, down to Primary, which reads literals, calls and parameters and goes back to Choice for
 * what stands in parentheses. Because reading is evaluating, operands must be read even where
 * their value does not matter. Parameter lookups climb the chain of scopes and mark what they find
 * as used.
 */
#include "engine/content/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kMaxNesting = 64;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Depends on x alone, so the same input gives the same value, between 0 and 1.
double Noise(double x) {
  const double scrambled = std::sin(x * 12.9898 + 4.1414) * 43758.5453;
  return scrambled - std::floor(scrambled);
}

/// Evaluates as it parses, by recursive descent from the loosest operator to the tightest.
class Evaluator {
 public:
  Evaluator(std::string_view text, ParameterScope& scope) : text(text), rest(text), scope(scope) {}

  Json Whole() {
    Json value = Choice();
    SkipSpaces();
    if (!rest.empty()) Fail(fmt::format("unexpected \"{}\"", rest));
    return value;
  }

 private:
  Json Choice() {
    Json condition = Either();
    if (!Accept("?")) return condition;
    // Both branches are evaluated, so with n at 0 "n ? 1 / n : 0" fails on the division although
    // the other branch is chosen.
    Json yes = Choice();
    Expect(":");
    Json no = Choice();
    return IsTrue(condition) ? yes : no;
  }

  Json Either() {
    // The right side stands first in the loop because C++ would skip a call after a true left
    // side, leaving its text unread in `rest`.
    Json value = Both();
    while (Accept("||")) value = IsTrue(Both()) || IsTrue(value);
    return value;
  }

  Json Both() {
    Json value = Comparison();
    while (Accept("&&")) value = IsTrue(Comparison()) && IsTrue(value);
    return value;
  }

  Json Comparison() {
    Json left = Sum();
    if (Accept("==")) return left == Sum();
    if (Accept("!=")) return left != Sum();
    // Tokens match by prefix, so "<=" has to be tried before "<". Comparisons do not chain: "1 < 2
    // < 3" leaves "< 3" over, which Whole rejects.
    if (Accept("<=")) return Number(left) <= Number(Sum());
    if (Accept(">=")) return Number(left) >= Number(Sum());
    if (Accept("<")) return Number(left) < Number(Sum());
    if (Accept(">")) return Number(left) > Number(Sum());
    return left;
  }

  Json Sum() {
    // Looping groups from the left: 7 - 2 - 1 is 4, where recursion on the right side would give
    // 6.
    for (Json value = Product();;) {
      if (Accept("+")) {
        value = NumberValue(Number(value) + Number(Product()));
      } else if (Accept("-")) {
        value = NumberValue(Number(value) - Number(Product()));
      } else {
        return value;
      }
    }
  }

  Json Product() {
    for (Json value = Unary();;) {
      if (Accept("*")) {
        value = NumberValue(Number(value) * Number(Unary()));
      } else if (Accept("/")) {
        value = NumberValue(Number(value) / Number(Unary()));
      } else if (Accept("%")) {
        // The result takes the sign of the left side: -1 % 3 is -1.
        value = NumberValue(std::fmod(Number(value), Number(Unary())));
      } else {
        return value;
      }
    }
  }

  Json Unary() {
    // Parentheses, indexes, arguments and repeated signs come back through here, so one count
    // bounds them all.
    if (++nesting > kMaxNesting) Fail("nested too deeply");
    Json value = Accept("-") ? NumberValue(-Number(Unary())) : Accept("!") ? Json(!IsTrue(Unary())) : Selection();
    --nesting;
    return value;
  }

  Json Selection() {
    for (Json value = Primary();;) {
      if (Accept("[")) {
        value = Element(value, Number(Choice()));
        Expect("]");
      } else if (Accept(".")) {
        const std::string key(Name());
        if (!value.contains(key)) Fail(fmt::format("no member \"{}\"", key));
        // The member lives inside `value`, so it is copied before the assignment replaces its
        // owner.
        value = Json(value[key]);
      } else {
        return value;
      }
    }
  }

  Json Primary() {
    if (Accept("(")) {
      Json value = Choice();
      Expect(")");
      return value;
    }
    if (Accept("'")) {
      const std::string literal(Take(std::min(rest.find('\''), rest.size())));
      Expect("'");
      return literal;
    }
    if (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
      double number = 0;
      Take(static_cast<std::size_t>(std::from_chars(rest.begin(), rest.end(), number).ptr - rest.begin()));
      return NumberValue(number);
    }
    const std::string_view name = Name();
    if (Accept("(")) return Call(name);
    if (name == "true" || name == "false") return name == "true";
    const Json* value = scope.Find(name);
    if (!value) Fail(fmt::format("no parameter \"{}\"", name));
    return *value;
  }

  Json Call(std::string_view function) {
    const Json first = Choice();
    if (function == "min" || function == "max" || function == "bearing") {
      Expect(",");
      const double second = Number(Choice());
      Expect(")");
      // bearing(1, 0) is 90 and bearing(0, 1) is 0, matching the directions in which rings are
      // laid out.
      if (function == "bearing") return NumberValue(std::atan2(Number(first), second) / kRadiansPerDegree);
      return NumberValue(function == "min" ? std::min(Number(first), second) : std::max(Number(first), second));
    }
    Expect(")");
    // Has to come before Number, which rejects lists.
    if (function == "len") return first.size();
    const double x = Number(first);
    if (function == "sin") return NumberValue(std::sin(x * kRadiansPerDegree));
    if (function == "cos") return NumberValue(std::cos(x * kRadiansPerDegree));
    if (function == "sqrt") return NumberValue(std::sqrt(x));
    if (function == "abs") return NumberValue(std::abs(x));
    if (function == "floor") return NumberValue(std::floor(x));
    if (function == "noise") return NumberValue(Noise(x));
    Fail(fmt::format("no function \"{}\"", function));
  }

  Json Element(const Json& list, double index) const {
    // An index is cut to a whole number, so 1.9 picks element 1. The range is checked before the
    // cast, which is undefined for a negative such as -1.
    if (!list.is_array() || index < 0 || index >= static_cast<double>(list.size())) {
      Fail(fmt::format("no element {} in {}", index, list.dump()));
    }
    return list[static_cast<std::size_t>(index)];
  }

  double Number(const Json& value) const {
    // Lets conditions take part in sums: (i > 2) * 3 is 3 or 0.
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (!value.is_number()) Fail(fmt::format("{} is not a number", value.dump()));
    return value.get<double>();
  }

  std::string_view Name() {
    SkipSpaces();
    // isalnum is undefined for a negative char, hence the unsigned one.
    const auto inName = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    const auto length = std::find_if_not(rest.begin(), rest.end(), inName) - rest.begin();
    if (length == 0) Fail("expected a value");
    return Take(static_cast<std::size_t>(length));
  }

  std::string_view Take(std::size_t length) {
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(length);
    return taken;
  }

  void SkipSpaces() { Take(std::min(rest.find_first_not_of(' '), rest.size())); }

  bool Accept(std::string_view token) {
    SkipSpaces();
    if (!rest.starts_with(token)) return false;
    Take(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) Fail(fmt::format("expected \"{}\"", token));
  }

  [[noreturn]] void Fail(std::string_view problem) const {
    throw std::invalid_argument(fmt::format("{} in \"{}\"", problem, text));
  }

  std::string_view text;
  std::string_view rest;
  ParameterScope& scope;
  int nesting = 0;
};

}  // namespace

void ParameterScope::Set(std::string_view name, Json value) {
  parameters.push_back({std::string(name), std::move(value)});
}

const Json* ParameterScope::Find(std::string_view name) {
  // The first match wins and the nearest scope hides those further out, so only the entry found
  // counts as used.
  for (Parameter& parameter : parameters) {
    if (parameter.name != name) continue;
    parameter.used = true;
    return &parameter.value;
  }
  return outer ? outer->Find(name) : nullptr;
}

const std::string* ParameterScope::FirstUnused() const {
  const auto found =
      std::find_if(parameters.begin(), parameters.end(), [](const Parameter& each) { return !each.used; });
  return found == parameters.end() ? nullptr : &found->name;
}

Json Evaluate(std::string_view expression, ParameterScope& scope) { return Evaluator(expression, scope).Whole(); }

bool IsTrue(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  // Any text but an empty one is true, even '0'.
  if (value.is_string()) return !value.get_ref<const std::string&>().empty();
  return !value.empty();
}

Json NumberValue(double number) {
  constexpr double kLargestWhole = 1e15;
  // Division by zero ends up here as infinity or NaN.
  if (!std::isfinite(number)) throw std::invalid_argument("the result is not a number");
  // Whole results become integers, so "crate${4/2}" gives "crate2" and not "crate2.0". The bound
  // keeps them well within what int64 holds, as the cast needs.
  const bool whole = number == std::floor(number) && std::abs(number) < kLargestWhole;
  return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

}  // namespace engine
