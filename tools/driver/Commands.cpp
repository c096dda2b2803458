/*
 * Turns one line of a script into calls on a Driver and answers with one line of JSON. RunCommand
 * hands the line to Run, which splits off the name, finds its row in kCommands, checks the
 * arguments' count and calls the row's function. Those functions read values through Arguments,
 * which throws on a bad one. RunCommand turns the exception into an error answer; otherwise it
 * captures the state once the command has run.
 */
#include "driver/Commands.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "core/TextParsing.h"
#include "driver/Driver.h"

namespace game {

namespace {

/// Beyond any sensible time or point, and well within what the engine's numbers hold.
constexpr double kLargestNumber = 1e10;

/// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(std::string text) : text(std::move(text)) {
    // Reads the member, because the parameter of the same name has been moved from.
    std::istringstream stream(this->text);
    for (std::string word; stream >> word;) words.push_back(word);
  }

  std::size_t Count() const { return words.size(); }

  /// The rest of the line, spaces and all.
  const std::string& Text() const { return text; }

  double Number(std::size_t index, double low = -kLargestNumber, double high = kLargestNumber) const {
    // A NaN would fail both comparisons, and so end in the error like a word that is no number.
    const std::optional<double> number = ParseNumber<double>(words.at(index));
    if (number && *number >= low && *number <= high) return *number;
    throw std::runtime_error(fmt::format("expected a number from {} to {}, not \"{}\"", low, high, words[index]));
  }

  float Seconds() const { return static_cast<float>(Number(0, 0)); }
  engine::Vec2 Point() const { return {Number(0), Number(1)}; }

  int Side(std::size_t index) const {
    return static_cast<int>(Number(index, engine::Options::kSmallestSide, engine::Options::kLargestSide));
  }

  engine::Key Key() const {
    if (text == "enter") return engine::Key::Enter;
    if (text == "backspace") return engine::Key::Backspace;
    // Relies on the letters being the first values of engine::Key, in order: "c" gives 2.
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') return static_cast<engine::Key>(text[0] - 'a');
    throw std::runtime_error("expected a small letter, \"enter\" or \"backspace\"");
  }

 private:
  std::string text;
  std::vector<std::string> words;
};

struct Command {
  /// As `words`: any text that is not empty.
  static constexpr std::size_t kText = ~std::size_t{0};

  std::string_view name;
  std::size_t words;
  void (*run)(Driver& driver, const Arguments& arguments);
};

void Tap(Driver& driver, const Arguments& arguments) {
  // Two words of which the first is a number make a point. So "tap big door" goes by name, while
  // "tap 100 door" is read as a point and fails at its second word.
  if (arguments.Count() == 2 && ParseNumber<double>(arguments.Text().substr(0, arguments.Text().find(' ')))) {
    driver.Tap(arguments.Point());
  } else {
    driver.Tap(arguments.Text());
  }
}

// For novice and focus, anything but 0 means on, 0.5 included. The state command does nothing,
// since the answer to a command that succeeds is the state anyway.
constexpr auto kCommands = std::to_array<Command>({
    {"wait", 1, [](Driver& driver, const Arguments& given) { driver.Wait(given.Seconds()); }},
    {"down", 2, [](Driver& driver, const Arguments& given) { driver.Down(given.Point()); }},
    {"move", 2, [](Driver& driver, const Arguments& given) { driver.Move(given.Point()); }},
    {"up", 0, [](Driver& driver, const Arguments&) { driver.Up(); }},
    {"tap", Command::kText, Tap},
    {"play", 1, [](Driver& driver, const Arguments& given) { driver.Play(given.Seconds()); }},
    {"novice", 1, [](Driver& driver, const Arguments& given) { driver.SetNovice(given.Number(0, 0, 1) != 0); }},
    {"key", 1, [](Driver& driver, const Arguments& given) { driver.PressKey(given.Key()); }},
    {"type", Command::kText, [](Driver& driver, const Arguments& given) { driver.Type(given.Text()); }},
    {"clock", 1, [](Driver&, const Arguments& given) { Driver::ShiftClock(given.Number(0)); }},
    {"focus", 1, [](Driver& driver, const Arguments& given) { driver.SetFocus(given.Number(0, 0, 1) != 0); }},
    {"size", 2, [](Driver& driver, const Arguments& given) { driver.Resize(given.Side(0), given.Side(1)); }},
    {"shot", Command::kText, [](Driver& driver, const Arguments& given) { driver.Shot(given.Text()); }},
    {"state", 0, [](Driver&, const Arguments&) {}},
});

void Run(Driver& driver, std::string_view line) {
  // Trailing blanks and a carriage return would otherwise end up in the text of commands such as
  // type. For a blank line find_last_not_of gives npos, and npos + 1 is 0, so nothing is left and
  // the empty name is unknown.
  std::istringstream stream{std::string(line.substr(0, line.find_last_not_of(" \t\r") + 1))};
  std::string name;
  std::string rest;
  std::getline(stream >> name >> std::ws, rest);

  const auto* command =
      std::find_if(kCommands.begin(), kCommands.end(), [&](const Command& each) { return each.name == name; });
  if (command == kCommands.end()) throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
  const Arguments arguments(rest);
  // Run before the function, this check keeps the indices that the functions pass to Arguments in
  // range.
  if (command->words == Command::kText ? rest.empty() : arguments.Count() != command->words) {
    throw std::runtime_error(fmt::format("wrong number of arguments for \"{}\"", name));
  }
  command->run(driver, arguments);
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
  try {
    Run(driver, line);
    return Driver::State().ToJson();
  } catch (const std::exception& error) {
    // The message may quote script bytes that are not UTF-8. The default handler would throw on
    // them, and out of RunCommand, as this is already the catch block.
    return nlohmann::json{{"error", error.what()}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

}  // namespace game
