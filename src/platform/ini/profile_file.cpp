#include "platform/ini/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ini/edited_text.h"
#include "platform/ini/ini_text.h"
#include "platform/ini/temporary_file.h"
#include "platform/ini/utf8_cut.h"

namespace quorvel::ini {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

struct FileContent {
  enum Status { kRead, kMissing, kFailed } status = kFailed;
  std::string text;
  mode_t mode = 0;
  FileIdentity identity;
};

FileContent ReadFile(const std::string& path) {
  FileContent file;
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    file.status = errno == ENOENT ? FileContent::kMissing : FileContent::kFailed;
    return file;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return file;
  file.mode = info.st_mode & 07777;
  file.identity = IdentityOf(info);
  // Room for the whole file at once: growing step by step would need twice its size.
  file.text.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return file;
    }
    file.text.append(buffer, static_cast<std::size_t>(got));
  }
  file.status = FileContent::kRead;
  return file;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(fd, text.data(), text.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// A link to the settings file stays a link: the file it names is the one replaced.
std::string ResolvedTarget(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Writes a new file beside the old one and renames it over the old: a crash, a full disk or a
// kill at any point leaves one whole file, never a torn one. A kill before the rename leaves
// the new file behind too: the next save removes it.
bool ReplaceFile(const std::string& path, const std::vector<std::string_view>& text, mode_t mode) {
  RemoveLeftTemporaries(path);
  TemporaryFile temporary(path);
  if (temporary.fd() < 0 || ::fchmod(temporary.fd(), mode) != 0) return false;
  for (const std::string_view piece : text) {
    if (!WriteAll(temporary.fd(), piece)) return false;
  }
  return ::fsync(temporary.fd()) == 0 && temporary.RenameOver(path);
}

std::optional<FileText> ReadableText(const std::string& path) {
  FileContent file = ReadFile(path);
  if (file.status != FileContent::kRead) return std::nullopt;
  return FileText{std::move(file.text), file.identity};
}

// A new file gets the usual permissions, not the private ones of a temporary file.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace

ProfileFiles::ProfileFiles() : parsed_(&ReadableText) {}

std::string ProfileFiles::Read(const std::string& section, const std::string& key,
                               const std::string& fallback, std::size_t capacity,
                               const std::string& path) const {
  if (capacity == 0) return {};
  std::optional<std::string> value;
  // Only held writes need the link resolved; start-up reads many keys with none held.
  const auto held = pending_.empty() ? pending_.end() : pending_.find(ResolvedTarget(path));
  if (held != pending_.end()) {
    value = FindValue(EditedText(held->second.before, held->second.writes).Joined(), section, key);
  } else {
    value = parsed_.Find(path, section, key);
  }
  std::string_view text = value ? std::string_view(*value) : WithoutTrailingBlanks(fallback);
  // The Windows profile functions copy a C string: a value ends at its first NUL.
  text = text.substr(0, text.find('\0'));
  return std::string(CutUtf8(text, capacity - 1));
}

bool ProfileFiles::Write(const std::string& section, const std::string& key,
                         const std::string& value, const std::string& path) {
  const std::string target = ResolvedTarget(path);
  auto held = pending_.find(target);
  if (held == pending_.end()) {
    // Reads go by the held text from here on; the parsed copy would only take memory.
    parsed_.Forget();
    FileContent file = ReadFile(target);
    if (file.status == FileContent::kFailed) return false;
    const bool exists = file.status == FileContent::kRead;
    held =
        pending_
            .emplace(target,
                     Pending{std::move(file.text), {}, exists, exists ? file.mode : NewFileMode()})
            .first;
  }
  held->second.writes.push_back({section, key, value});
  return held_ || Release();
}

bool ProfileFiles::Release() {
  bool all = true;
  for (const auto& [target, pending] : pending_) {
    const EditedText edited(pending.before, pending.writes);
    // Nothing changes: the file is left alone, its time stamp too.
    if (pending.existed && edited.Unchanged()) continue;
    if (!ReplaceFile(target, edited.Pieces(), pending.mode)) all = false;
    parsed_.Forget();
  }
  pending_.clear();
  held_ = false;
  return all;
}

std::string ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& fallback, std::size_t capacity,
                              const std::string& path) {
  return ProfileFiles().Read(section, key, fallback, capacity, path);
}

bool WriteProfileString(const std::string& section, const std::string& key,
                        const std::string& value, const std::string& path) {
  return ProfileFiles().Write(section, key, value, path);
}

}  // namespace quorvel::ini
