/*
 * Expands a content file into plain JSON by walking it recursively. ExpandFile parses a file and
 * hands its root to ExpandObject, whose members come back through Expand; a `base` leads to
 * ExpandFile again for another file, and the object's own members are merged over the result. A
 * failure travels outwards as a Problem that collects its place step by step, until ExpandFile
 * makes a ContentError of it. One Expander serves one ExpandContent call, so its limits cover the
 * file and its bases together.
 */
#include "engine/content/Expansion.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Math.h"
#include "engine/content/Assets.h"

namespace engine {
namespace {

// Far beyond any real content; they turn an include loop or a mistyped count into an error.
constexpr int kMaxDepth = 100;
// Bounds one count at a time. A repeat of 10'000 inside another passes here yet asks for 100
// million copies, which kMaxValues stops because it counts steps over the whole expansion.
constexpr int kMaxCopies = 10'000;
constexpr int kMaxValues = 1'000'000;

/// A problem on its way up to the top of its file, gathering its place as it goes.
struct Problem {
  std::string text;
  std::string place = {};
};

/// One of the objects that a `repeat` makes.
struct Copy {
  Json parameters = Json::object();
  std::optional<Vec2> offset = {};  ///< Along x and z.
};

/// Copying a value recurses, and the parser copies as it goes.
bool LimitDepth(int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
  if (depth > kMaxDepth) throw Problem{"nested too deeply"};
  return true;
}

const Json* Member(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

float NumberOf(const Json& value) {
  if (!value.is_number()) throw Problem{fmt::format("{} is not a number", value.dump())};
  return value.get<float>();
}

float NumberOr(const Json& object, const char* key, float fallback) {
  const Json* value = Member(object, key);
  return value ? NumberOf(*value) : fallback;
}

int CountOf(const Json& value) {
  const float count = NumberOf(value);
  if (count < 0 || count > kMaxCopies) throw Problem{fmt::format("cannot repeat {} times", count)};
  return static_cast<int>(count);
}

// Bearing 0 points along z and 90 along x, as the Vec2 here holds x and z.
Vec2 Toward(float bearing) { return {std::sin(Radians(bearing)), std::cos(Radians(bearing))}; }

std::vector<Copy> GridCopies(const Json& repeat) {
  const int columns = CountOf(repeat.at("grid").at(0));
  const int rows = CountOf(repeat.at("grid").at(1));
  const Json& gap = repeat.at("spacing");
  const Vec2 spacing = gap.is_array() ? Vec2(NumberOf(gap.at(0)), NumberOf(gap.at(1))) : Vec2(NumberOf(gap));
  // Centres the grid on the object's position: 3 columns and 2 rows have their middle at (1, 0.5),
  // so with a spacing of 2 the columns stand at -2, 0 and 2 and the rows at -1 and 1.
  const Vec2 middle = Vec2(columns - 1, rows - 1) / 2.0F;

  std::vector<Copy> copies;
  // The product is checked as well as its factors. With no columns the count is 0, so the
  // divisions below are not reached.
  for (int i = 0, count = CountOf(columns * rows); i < count; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    copies.push_back({{{"column", column}, {"row", row}}, (Vec2(column, row) - middle) * spacing});
  }
  return copies;
}

std::vector<Copy> RingCopies(const Json& repeat) {
  const int count = CountOf(repeat.at("ring"));
  const float radius = NumberOf(repeat.at("radius"));
  const float arc = NumberOr(repeat, "arc", 360);
  // On a full circle the last copy must not land on the first, so 4 copies stand 90 degrees apart;
  // an arc of 90 has a copy at both ends, so 4 stand 30 apart. The angle is divided by this, hence
  // at least 1.
  const int gaps = std::max(std::abs(arc) < 360 ? count - 1 : count, 1);

  std::vector<Copy> copies;
  for (int i = 0; i < count; ++i) {
    const float angle = NumberOr(repeat, "from", 0) + arc * static_cast<float>(i) / static_cast<float>(gaps);
    copies.push_back({{{"angle", NumberValue(angle)}}, Toward(angle) * radius});
  }
  return copies;
}

/// The seeds of a sunflower: evenly packed, and round at any count.
std::vector<Copy> ClusterCopies(const Json& repeat) {
  constexpr float kGoldenAngle = 137.50776F;
  constexpr float kRadiusPerSpacing = 0.6F;
  const float spread = NumberOf(repeat.at("spacing")) * kRadiusPerSpacing;

  std::vector<Copy> copies(static_cast<std::size_t>(CountOf(repeat.at("cluster"))));
  float i = 0;
  for (Copy& copy : copies) {
    // A radius that grows with the square root gives equal areas to equal numbers of copies. With
    // a spacing of 1, copy 0 lies 0.42 from the centre and copy 4 lies 1.27 from it.
    copy.offset = Toward(i * kGoldenAngle) * (spread * std::sqrt(i + 0.5F));
    ++i;
  }
  return copies;
}

std::vector<Copy> Copies(const Json& repeat) {
  if (!repeat.is_object()) return std::vector<Copy>(static_cast<std::size_t>(CountOf(repeat)));
  if (repeat.contains("grid")) return GridCopies(repeat);
  if (repeat.contains("ring")) return RingCopies(repeat);
  if (repeat.contains("cluster")) return ClusterCopies(repeat);

  std::vector<Copy> copies;
  for (const Json& item : repeat.at("each")) copies.emplace_back().parameters[repeat.value("as", "item")] = item;
  return copies;
}

void Shift(Json& object, const Vec2& offset) {
  const Json at = object.value("position", Json{0, 0, 0});
  // The offset's y goes to z and the height is kept: [1, 5, 0] moved by (2, 3) becomes [3, 5, 3].
  object["position"] = {NumberOf(at.at(0)) + offset.x, at.at(1), NumberOf(at.at(2)) + offset.y};
}

void Merge(Json& target, Json patch);

void MergeChildren(Json& children, Json added) {
  // Added children are matched against inherited ones only, so two new ones sharing a name that
  // the base lacks both stay. The end is worked out anew from `begin` in the loop because
  // push_back may move the list.
  const auto inherited = static_cast<std::ptrdiff_t>(children.size());
  for (Json& child : added) {
    const Json* name = Member(child, "name");
    const auto isNamesake = [name](const Json& each) { return name && each.contains("name") && each["name"] == *name; };
    const auto namesake = std::find_if(children.begin(), children.begin() + inherited, isNamesake);
    if (namesake == children.begin() + inherited) {
      children.push_back(std::move(child));
    } else {
      Merge(*namesake, std::move(child));
    }
  }
}

// Objects merge member by member; anything else is replaced whole, lists included, save for
// `children`. {"size": {"x": 5}} over {"size": {"x": 1, "y": 2}} leaves x at 5 and y at 2. A null
// in the patch overwrites what the base had, which is how an inherited member is removed.
void Merge(Json& target, Json patch) {
  if (!target.is_object() || !patch.is_object()) {
    target = std::move(patch);
    return;
  }
  for (auto& member : patch.get_ref<Json::object_t&>()) {
    Json& old = target[member.first];
    if (member.first == "children" && old.is_array() && member.second.is_array()) {
      MergeChildren(old, std::move(member.second));
    } else {
      Merge(old, std::move(member.second));
    }
  }
}

/// A null has done its work once every base is merged.
void DropNulls(Json& value) {
  if (!value.is_structured()) return;
  for (auto each = value.begin(); each != value.end();) {
    DropNulls(*each);
    // Nulls inside lists stay, so the other elements keep their index.
    each = value.is_object() && each->is_null() ? value.erase(each) : std::next(each);
  }
}

class Expander {
 public:
  explicit Expander(const Assets& assets) : assets(assets) {}

  /// `arguments` stands in for the file's default parameters.
  Json ExpandFile(const std::string& file, std::optional<std::string_view> text, ParameterScope& arguments) {
    try {
      return Attempt([&] {
        const Json& root = Parsed(file, text);
        // The including file's names are not visible here; they arrive through `arguments` when
        // `params` declares them.
        ParameterScope empty;
        return root.is_object() ? ExpandObject(root, empty, &arguments) : Expand(root, empty);
      });
    } catch (const Problem& problem) {
      throw ContentError(DescribeProblem(file, problem.place, problem.text));
    }
  }

 private:
  /// Turns whatever goes wrong in `work` into a `Problem`.
  template <class Work>
  static std::invoke_result_t<Work> Attempt(const Work& work) {
    try {
      return work();
    } catch (const std::exception& error) {
      // A Problem is no std::exception and passes with its place intact. A ContentError from a
      // base file is one, and its message becomes the text of the outer problem, as in "a.json:
      // base: b.json: size: x is not a number".
      throw Problem{error.what()};
    }
  }

  /// Runs `work` on a member or element of `container`, adding that step to the place of any problem.
  template <class Work>
  void Within(const Json& container, const std::string& key, const Json& value, const Work& work) {
    try {
      if (++depth > kMaxDepth) throw Problem{"nested too deeply, or included in itself"};
      if (++values > kMaxValues) throw Problem{"too much content"};
      Attempt(work);
      --depth;
    } catch (Problem& problem) {
      problem.place.insert(0, PlaceStep(container, key, value));
      throw;
    }
  }

  const Json& Parsed(const std::string& file, std::optional<std::string_view> text) {
    // References into the map outlive later insertions, so a file can still be walked while its
    // bases are added.
    if (const auto found = parsed.find(file); found != parsed.end()) return found->second;
    const std::optional<std::string> bytes = text ? std::optional<std::string>(text) : assets.ReadFile(file);
    if (!bytes) throw Problem{"no such file"};
    return parsed[file] = Json::parse(*bytes, LimitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  }

  Json Expand(const Json& value, ParameterScope& scope) {
    if (value.is_string()) return ExpandText(value.get_ref<const std::string&>(), scope);
    if (value.is_object()) return ExpandObject(value, scope, nullptr);
    if (!value.is_array()) return value;

    Json list = Json::array();
    for (const auto& item : value.items()) {
      Within(value, item.key(), item.value(), [&] { AppendExpanded(list, item.value(), scope); });
    }
    return list;
  }

  static Json ExpandText(std::string_view text, ParameterScope& scope) {
    // A leading '=' keeps the type: "=2*3" is the number 6, while "crate${1+1}" is the text
    // "crate2".
    if (text.starts_with('=') && text.size() > 1) return Evaluate(text.substr(1), scope);
    std::string result;
    for (std::size_t open = 0; (open = text.find("${")) != std::string_view::npos;) {
      const std::size_t close = text.find('}', open);
      if (close == std::string_view::npos) throw Problem{"\"${\" is never closed"};
      const Json value = Evaluate(text.substr(open + 2, close - open - 2), scope);
      result.append(text.substr(0, open)).append(value.is_string() ? value.get<std::string>() : value.dump());
      text.remove_prefix(close + 1);
    }
    return result.append(text);
  }

  void AppendExpanded(Json& list, const Json& item, ParameterScope& scope) {
    const Json* repeat = Member(item, "repeat");
    if (!repeat) {
      Json expanded = Expand(item, scope);
      // An object whose `if` failed leaves no gap in the list, but a null that was written as such
      // stays.
      if (!expanded.is_null() || item.is_null()) list.push_back(std::move(expanded));
      return;
    }
    const std::vector<Copy> copies = Copies(Expand(*repeat, scope));
    for (std::size_t i = 0; i < copies.size(); ++i) {
      ParameterScope inner(&scope);
      inner.Set("i", i);
      inner.Set("n", copies.size());
      for (const auto& parameter : copies[i].parameters.items()) inner.Set(parameter.key(), parameter.value());
      Json copy = ExpandObject(item, inner, nullptr);
      if (copy.is_null()) continue;
      if (copies[i].offset) Shift(copy, *copies[i].offset);
      list.push_back(std::move(copy));
    }
  }

  /// Null when the object's `if` fails. Only the top of a file has `arguments`.
  Json ExpandObject(const Json& object, ParameterScope& outer, ParameterScope* arguments) {
    ParameterScope own(&outer);
    if (const Json* params = Member(object, "params")) {
      Within(object, "params", *params, [&] { Declare(*params, own, arguments); });
    }
    // Tested after `params`, which it may use, and before the members, so nothing below a dropped
    // object is expanded.
    if (const Json* condition = Member(object, "if"); condition && !IsTrue(Expand(*condition, own))) return nullptr;

    Json result = Json::object();
    for (const auto& member : object.get_ref<const Json::object_t&>()) {
      const std::string& key = member.first;
      if (key == "params" || key == "base" || key == "if" || key == "repeat") continue;
      Within(object, key, member.second, [&] { result[key] = Expand(member.second, own); });
    }
    // Comes last: the members have by now marked the parameters they use, which OverBase relies on
    // to find unused ones.
    if (const Json* base = Member(object, "base")) {
      Within(object, "base", *base, [&] { result = OverBase(*base, std::move(result), own, arguments); });
    }
    return result;
  }

  void Declare(const Json& params, ParameterScope& scope, ParameterScope* arguments) {
    for (const auto& parameter : params.get_ref<const Json::object_t&>()) {
      const Json* given = arguments ? arguments->Find(parameter.first) : nullptr;
      // A default may use those declared before it: with "w": 2 and "h": "=w*2", h is 4, or 6 when
      // w is given as 3.
      scope.Set(parameter.first, given ? *given : Expand(parameter.second, scope));
    }
  }

  Json OverBase(const Json& base, Json patch, ParameterScope& own, ParameterScope* arguments) {
    const std::string file = Expand(base, own).get<std::string>() + ".json";
    // The base sees this object's own parameters, and those given to this file, but none from further out.
    ParameterScope* const outer = own.Reparent(arguments);
    Json result = ExpandFile(file, std::nullopt, own);
    own.Reparent(outer);
    // Catches a misspelt parameter, which neither the object nor its base has read. The top of a
    // file is exempt, since its `params` declare defaults that may go unused.
    if (const std::string* unused = own.FirstUnused(); unused && !arguments) {
      throw Problem{fmt::format("{} has no parameter \"{}\"", file, *unused)};
    }
    // A base whose own `if` failed stays null whatever the object adds. An empty patch is skipped,
    // as merging it would turn a base that is a list into {}.
    if (!result.is_null() && !patch.empty()) Merge(result, std::move(patch));
    return result;
  }

  const Assets& assets;
  std::map<std::string, Json> parsed;
  int depth = 0;
  int values = 0;
};

}  // namespace

Json ExpandContent(std::string_view text, const std::string& file, const Assets& assets) {
  ParameterScope noArguments;
  Json expanded = Expander(assets).ExpandFile(file, text, noArguments);
  DropNulls(expanded);
  return expanded;
}

std::string PlaceStep(const Json& container, const std::string& key, const Json& value) {
  if (container.is_object()) return "." + key;
  const Json* name = Member(value, "name");
  return fmt::format("[{}]", name && name->is_string() ? name->get<std::string>() : key);
}

std::string DescribeProblem(std::string_view file, std::string_view place, std::string_view problem) {
  if (place.starts_with('.')) place.remove_prefix(1);
  return place.empty() ? fmt::format("{}: {}", file, problem) : fmt::format("{}: {}: {}", file, place, problem);
}

}  // namespace engine
