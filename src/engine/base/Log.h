#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault is a defect in code or content that the frame survives. Whole-game tests fail on any.
enum class LogLevel { Info, Warning, Error, Fault };

/// Each message is one line: control characters in it, line breaks among them, are written as escapes, so that a
/// value from outside cannot make a line of its own.
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Fault, format, fmt::make_format_args(args...));
}

/// Enough of an answer from the network to tell what it was.
constexpr std::size_t kExcerptBytes = 200;

/// The start of a text that came from outside, cut at a character and followed by its length when it is longer
/// than `most` bytes: a line of the log should say what arrived, not hold all of it.
std::string Excerpt(std::string_view text, std::size_t most = kExcerptBytes);

/// Sends the log to a file (unless the path is empty) and, when verbose, to the terminal, and forgets earlier faults.
void OpenLog(const std::string& file, bool verbose);
void CloseLog();

/// Faults since the log was opened, and the texts of the first few.
int FaultCount();
const std::vector<std::string>& FirstFaults();

/// Keeps a copy of all that is logged while it lives.
class LogTap {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogTap();
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;
  ~LogTap();

  /// How many lines contain `text`.
  int Count(std::string_view text) const;

  std::vector<Line> lines;
};

}  // namespace engine
