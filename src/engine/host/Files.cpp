/*
 * Reads, replaces and lists whole files, turning system errors into log lines and plain results. A
 * write goes to a draft, is forced to the disk, and is then renamed over the target, so the order
 * of those steps is what protects the old bytes. Queries ignore their error codes and answer no,
 * or with an empty list, when the system cannot tell.
 */
#include "engine/host/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace engine::files {

namespace {

namespace fs = std::filesystem;

// Owns one open file and closes it when it goes out of scope. A failed open leaves a negative
// number, which WriteAll and Sync report as false with errno set.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number >= 0) close(number);
  }

  bool WriteAll(std::string_view bytes) const {
    while (number >= 0 && !bytes.empty()) {
      // The system may take fewer bytes than offered, or be interrupted by a signal before taking
      // one. The loop drops what was taken and goes on with the rest: 10 bytes of which 6 are
      // written leave 4 for the next round.
      const ssize_t written = write(number, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) return false;
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return number >= 0;
  }

  bool Sync() const { return fsync(number) == 0; }

 private:
  int number;
};

bool Succeeded(const std::error_code& error, std::string_view action, const std::string& path) {
  if (error) LogError("cannot {} {}: {}", action, path, error.message());
  return !error;
}

// Looks at the link itself, so a link to a folder is no folder here: it is replaced like a file
// instead of being moved aside.
bool IsFolderHere(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(fs::symlink_status(path, ignored));
}

/// A folder where a file is to be written would fail every write to that place for good, so it is moved aside once.
void ClearWayFor(const std::string& path) {
  if (!IsFolderHere(path)) return;
  // For a folder at "prefs" this gives "prefs.damaged", or "prefs.damaged2" if that name is taken
  // too.
  const std::string aside = FreeName(path + ".damaged");
  std::error_code error;
  fs::rename(path, aside, error);
  if (Succeeded(error, "move aside the folder at", path)) {
    LogError("a folder stood at {}, and is kept as {}", path, aside);
  }
}

std::error_code WriteDurably(const std::string& path, std::string_view bytes) {
  // Made anew, so that a link left at the path is refused rather than written through to whatever it names.
  ClearWayFor(path);
  unlink(path.c_str());
  const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
  // The chain stops at the first call that fails, and errno is read before the file closes, so the
  // error is the one from that call.
  return file.WriteAll(bytes) && file.Sync() ? std::error_code() : std::error_code(errno, std::generic_category());
}

std::vector<std::string> List(const std::string& folder, fs::file_type type) {
  std::vector<std::string> names;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    // This status follows links, so a link to a file is listed among the files. Sorting below
    // makes the result independent of the order in which the disk returns entries.
    if (entry.status(ignored).type() == type) names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool IsFolder(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

std::string FreeName(const std::string& name) {
  std::string free = name;
  for (int number = 2; Exists(free); ++number) free = fmt::format("{}{}", name, number);
  return free;
}

std::optional<std::string> Read(const std::string& path, std::uintmax_t mostBytes) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  if (size > mostBytes) {
    LogError("{} is refused unread: it holds {} bytes, and no more than {} are read", path, size, mostBytes);
    return std::nullopt;
  }
  std::string bytes(size, '\0');
  // A file that shrank after it was measured gives a short read, and so none instead of a text
  // padded with zeros. An empty file gives an empty string, not none.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Write(const std::string& path, std::string_view bytes) {
  // The draft lies in the same folder, because a rename replaces its target in one step only
  // within one file system.
  const std::string draft = path + ".new";
  std::error_code error = WriteDurably(draft, bytes);
  if (!error) {
    ClearWayFor(path);
    fs::rename(draft, path, error);
  }
  if (error) {
    // The target still holds its old bytes here; only the draft is dropped.
    unlink(draft.c_str());
  } else {
    // The rename itself survives a power cut only once its folder is on the disk.
    Descriptor(fs::path(path).parent_path() / ".", O_RDONLY | O_DIRECTORY).Sync();
  }
  return Succeeded(error, "write", path);
}

bool Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return Succeeded(error, "rename", from);
}

bool Remove(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return Succeeded(error, "remove", path);
}

bool MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return Succeeded(error, "make the folder", path);
}

std::vector<std::string> ListFiles(const std::string& folder) { return List(folder, fs::file_type::regular); }

std::vector<std::string> ListFolders(const std::string& folder) { return List(folder, fs::file_type::directory); }

}  // namespace engine::files
