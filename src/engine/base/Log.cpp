/*
 * Formats each message once, escapes its control characters and passes the line to the fault
 * tally, the taps and the logger. Tally and taps work without an open logger, so `CloseLog` ends
 * only the written output. Neither the shared state nor the sinks take a lock, so calls from
 * different threads must not overlap.
 */
#include "engine/base/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t kKeptFaults = 20;

/// Not a service, because services log as they end.
struct LogState {
  std::optional<spdlog::logger> logger;
  // Not owned: each tap enters itself when made and takes itself out when destroyed.
  std::vector<LogTap*> taps;
  std::vector<std::string> firstFaults;
  int faults = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

/// Each run's log starts empty, in a file made for it: a link left in its place is replaced, so that it cannot turn
/// the log into a write to another file.
class LogFile final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit LogFile(const std::string& path) {
    unlink(path.c_str());
    // `O_EXCL` makes this fail if anything, even a link, has appeared at the path since the
    // `unlink`.
    descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) throw spdlog::spdlog_ex("cannot make " + path, errno);
  }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile() override { close(descriptor); }

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    // A full disk costs the log, not the game.
    for (std::string_view rest(line.data(), line.size()); !rest.empty();) {
      const ssize_t written = write(descriptor, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) break;
      // A write may take only part of the line; the loop goes on with the rest.
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // Each line is written through as it comes.
  void flush_() override {}

 private:
  int descriptor = -1;
};

spdlog::level::level_enum Severity(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Fault: break;
  }
  return spdlog::level::critical;
}

bool IsControl(char byte) {
  // Where `char` is signed, bytes from 0x80 up would be negative and count as control codes, and
  // UTF-8 text would be escaped.
  const auto code = static_cast<unsigned char>(byte);
  return (code < ' ' && byte != '\t') || code == 0x7F;
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    switch (byte) {
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      default:
        if (IsControl(byte)) {
          // An escape byte, 0x1B, comes out as the four characters \x1b.
          escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
        } else {
          escaped += byte;
        }
    }
  }
  return escaped;
}

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

std::string Excerpt(std::string_view text, std::size_t most) {
  if (text.size() <= most) return std::string(text);
  // Steps back to the start of a UTF-8 character, so that none is split. In "aé", three bytes
  // long, a limit of 2 falls inside the é, so the cut moves to 1 and gives "a... (3 bytes)".
  std::size_t cut = most;
  while (cut > 0 && IsContinuationByte(text[cut])) --cut;
  return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
  fmt::memory_buffer buffer;
  fmt::vformat_to(fmt::appender(buffer), format, args);
  std::string_view text(buffer.data(), buffer.size());
  std::string escaped;
  // `escaped` is declared outside the condition because `text` views it until the function ends.
  if (std::any_of(text.begin(), text.end(), IsControl)) text = escaped = Escaped(text);

  LogState& state = State();
  if (level == LogLevel::Fault) {
    ++state.faults;
    // The count goes on after the list is full, so it may exceed the number of messages kept.
    if (state.firstFaults.size() < kKeptFaults) state.firstFaults.emplace_back(text);
  }
  for (LogTap* tap : state.taps) tap->lines.push_back({level, std::string(text)});
  if (state.logger) state.logger->log(Severity(level), "{}{}", level == LogLevel::Fault ? "fault: " : "", text);
}

void OpenLog(const std::string& file, bool verbose) {
  LogState& state = State();
  state.faults = 0;
  state.firstFaults.clear();

  spdlog::logger& logger = state.logger.emplace("log");
  if (verbose) logger.sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
  try {
    if (!file.empty()) logger.sinks().push_back(std::make_shared<LogFile>(file));
  } catch (const spdlog::spdlog_ex& error) {
    // The new logger is already in place, so this warning reaches standard error when `verbose` is
    // set, and any taps.
    LogWarning("no log file: {}", error.what());
  }
  logger.set_pattern("%H:%M:%S.%e %-8l %v");
  logger.flush_on(spdlog::level::info);
  logger.set_error_handler([](const std::string& /*problem*/) {});  // A full disk costs the log, not the game.
}

// Destroying the logger also lets go of its sinks, which closes the file; the faults stay readable
// until the next `OpenLog`.
void CloseLog() { State().logger.reset(); }

int FaultCount() { return State().faults; }

const std::vector<std::string>& FirstFaults() { return State().firstFaults; }

LogTap::LogTap() { State().taps.push_back(this); }

LogTap::~LogTap() { std::erase(State().taps, this); }

int LogTap::Count(std::string_view text) const {
  const auto mentions = [text](const Line& line) { return line.text.find(text) != std::string::npos; };
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), mentions));
}

}  // namespace engine
