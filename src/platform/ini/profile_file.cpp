// SPDX-License-Identifier: MIT
#include "platform/ini/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ini/edited_text.h"
#include "platform/ini/ini_text.h"
#include "platform/ini/link_target.h"
#include "platform/ini/temporary_file.h"
#include "platform/ini/utf8_cut.h"
#include "platform/shared/profile_line.h"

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
  FileText file;
  mode_t mode = 0;
  FileOwner owner;
  FileIdentity identity;
};

// Only a regular file is read: a FIFO, a device or a socket could hold an open or a read up for
// good. Such a file is refused before it is opened, and the open does not wait should one take
// the file's place in between.
FileContent ReadFile(const std::string& path) {
  FileContent file;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) file.status = FileContent::kMissing;
    return file;
  }
  if (!S_ISREG(info.st_mode)) return file;
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return file;
  file.mode = info.st_mode & 07777;
  file.owner = {info.st_uid, info.st_gid};
  file.identity = IdentityOf(info);
  std::string bytes;
  // Room for the whole file at once: growing step by step would need twice its size.
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return file;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  file.file = DecodeFile(std::move(bytes));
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

// Root may give the new file the old one's owner and group; another user at least a group of
// its own. Where neither may be given, the new file is this program's, like any file it makes.
bool KeepOwner(int fd, const FileOwner& owner) {
  return ::fchown(fd, owner.user, owner.group) == 0 ||
         ::fchown(fd, static_cast<uid_t>(-1), owner.group) == 0;
}

// Writes a new file beside the old one and renames it over the old: a crash, a full disk or a
// kill at any point leaves one whole file, never a torn one. A kill before the rename leaves
// the new file behind too: the next save removes it.
bool ReplaceFile(const std::string& path, const std::vector<std::string_view>& text, mode_t mode,
                 const std::optional<FileOwner>& owner) {
  RemoveLeftTemporaries(path);
  TemporaryFile temporary(path);
  if (temporary.fd() < 0) return false;
  // An owner this program may not give loses no save. The mode comes after, as a change of
  // owner may take bits of it away.
  if (owner) KeepOwner(temporary.fd(), *owner);
  if (::fchmod(temporary.fd(), mode) != 0) return false;
  for (const std::string_view piece : text) {
    if (!WriteAll(temporary.fd(), piece)) return false;
  }
  return ::fsync(temporary.fd()) == 0 && temporary.RenameOver(path);
}

std::optional<IdentifiedText> ReadableText(const std::string& path) {
  FileContent file = ReadFile(path);
  if (file.status != FileContent::kRead) return std::nullopt;
  return IdentifiedText{std::move(file.file.text), file.identity};
}

// A UTF-16 file comes from Windows: until it has lines, it gets the Windows line ending.
std::string_view LineEndingWhereNone(FileEncoding encoding) {
  return encoding == FileEncoding::kBytes ? "\n" : "\r\n";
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
  const auto held =
      pending_.empty() ? pending_.end() : pending_.find(LinkTarget(path).value_or(path));
  if (held != pending_.end()) {
    const Pending& pending = held->second;
    value = FindValue(
        EditedText(pending.before, pending.writes, LineEndingWhereNone(pending.encoding)).Joined(),
        section, key);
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
  // A line break or a NUL would end the text early and begin lines of its own in the file.
  if (!FitsOnOneProfileLine(section) || !FitsOnOneProfileLine(key) || !FitsOnOneProfileLine(value))
    return false;
  const std::optional<std::string> target = LinkTarget(path);
  if (!target) return false;
  auto held = pending_.find(*target);
  if (held == pending_.end()) {
    // Reads go by the held text from here on; the parsed copy would only take memory.
    parsed_.Forget();
    FileContent file = ReadFile(*target);
    if (file.status == FileContent::kFailed) return false;
    Pending pending{std::move(file.file.text), {}, file.file.encoding, NewFileMode(), {}};
    if (file.status == FileContent::kRead) {
      pending.mode = file.mode;
      pending.owner = file.owner;
    }
    held = pending_.emplace(*target, std::move(pending)).first;
  }
  held->second.writes.push_back({section, key, value});
  return held_ || Release();
}

bool ProfileFiles::Release() {
  bool all = true;
  for (const auto& [target, pending] : pending_) {
    const EditedText edited(pending.before, pending.writes, LineEndingWhereNone(pending.encoding));
    // Nothing changes: the file is left alone, its time stamp too.
    const bool existed = pending.owner.has_value();
    if (existed && edited.Unchanged()) continue;
    // Bytes go out in the pieces the edit left them in; UTF-16 is encoded as a whole.
    std::vector<std::string_view> text = edited.Pieces();
    std::string encoded;
    if (pending.encoding != FileEncoding::kBytes) {
      encoded = EncodeFile({pending.encoding, edited.Joined()});
      text = {encoded};
    }
    if (!ReplaceFile(target, text, pending.mode, pending.owner)) all = false;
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
