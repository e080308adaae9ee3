#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

namespace ktr {
namespace {

ReplaceFaultHook& FaultHook() {
  static ReplaceFaultHook hook;
  return hook;
}

// Takes the step unless a test makes it fail; false with errno set on failure.
template <class Call>
bool Take(ReplaceStep step, Call call) {
  if (const ReplaceFaultHook& hook = FaultHook()) {
    if (const int injected = hook(step)) {
      errno = injected;
      return false;
    }
  }
  return call();
}

Unexpected<ReplaceFailure> Failed(ReplaceStep step, int error) {
  return MakeUnexpected(ReplaceFailure{step, error});
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a chain of symbolic links ends at (which need not exist yet), so
// that saving through a link writes the linked file and keeps the link.
std::optional<std::string> FollowLinks(std::string path) {
  constexpr int kMaxLinks = 40;  // as the kernel allows in one path
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256), '\0');
    for (;;) {
      const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
      if (n < 0) return path;
      if (static_cast<std::size_t>(n) < target.size()) {
        target.resize(static_cast<std::size_t>(n));
        break;
      }
      target.resize(target.size() * 2);
    }
    path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
  }
  return std::nullopt;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Short and unrelated to the target's name, so that a target name of the
// longest length the system allows still leaves room for it.
std::string TemporaryName(const std::string& folder) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::string name = folder + "/.ktr-";
  for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

// The new file while it is being written: closed, and its temporary name
// removed, unless it made it into place.
class NewFile {
 public:
  NewFile() = default;
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;
  ~NewFile() {
    if (fd >= 0) ::close(fd);
    if (!name.empty()) ::unlink(name.c_str());
  }

  int Close() {
    const int result = ::close(fd);
    fd = -1;  // closed even when close reports an error
    return result;
  }

  int fd = -1;
  std::string name;  // empty while unnamed
};

// File systems without unnamed files refuse them with one of these.
bool LacksUnnamedFiles(int error) {
  return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

Expected<Done, ReplaceFailure> OpenUnnamed(const std::string& folder, NewFile& file) {
  if (!Take(ReplaceStep::OpenUnnamed, [&] {
        // The mode is filtered by the umask, as for any new file.
        file.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        return file.fd >= 0;
      })) {
    return Failed(ReplaceStep::OpenUnnamed, errno);
  }
  return Done{};
}

Expected<Done, ReplaceFailure> OpenNamed(const std::string& folder, NewFile& file, bool newTarget) {
  std::string pattern = folder + "/.ktr-XXXXXX";
  if (!Take(ReplaceStep::OpenNamed, [&] {
        file.fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        return file.fd >= 0;
      })) {
    return Failed(ReplaceStep::OpenNamed, errno);
  }
  file.name = pattern;
  // mkstemp makes 0600; a new document or picture is as readable as any
  // other new file of the user's.
  if (newTarget) ::fchmod(file.fd, 0666 & ~CurrentUmask());
  return Done{};
}

Expected<Done, ReplaceFailure> WriteAndFlush(NewFile& file, std::span<const std::uint8_t> bytes) {
  std::size_t written = 0;
  const bool wrote = Take(ReplaceStep::Write, [&] {
    while (written < bytes.size()) {
      const ssize_t n = ::write(file.fd, bytes.data() + written, bytes.size() - written);
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      written += static_cast<std::size_t>(n);
    }
    return true;
  });
  if (!wrote) return Failed(ReplaceStep::Write, errno);
  if (!Take(ReplaceStep::Flush, [&] { return ::fsync(file.fd) == 0; })) {
    return Failed(ReplaceStep::Flush, errno);
  }
  return Done{};
}

// The unnamed file gets a temporary name only once it is complete: a save
// killed before this leaves nothing behind.
Expected<Done, ReplaceFailure> GiveName(const std::string& folder, NewFile& file) {
  const std::string self = "/proc/self/fd/" + std::to_string(file.fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryName(folder);
    if (Take(ReplaceStep::Name, [&] {
          return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
        })) {
      file.name = std::move(name);
      return Done{};
    }
    if (errno != EEXIST) break;
  }
  return Failed(ReplaceStep::Name, errno);
}

// Makes the rename itself durable. Some file systems cannot sync a folder;
// the file is in place by then, so that is not reported.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string ReplaceFailure::Describe() const {
  const char* what = "";
  switch (step) {
    case ReplaceStep::OpenUnnamed:
    case ReplaceStep::OpenNamed:
      what = "一時ファイルを作成できません";
      break;
    case ReplaceStep::Write:
      what = "書き込みに失敗しました";
      break;
    case ReplaceStep::Flush:
      what = "ディスクへの書き出しに失敗しました";
      break;
    case ReplaceStep::Close:
      what = "書き込みを完了できません";
      break;
    case ReplaceStep::Name:
      what = "一時ファイルに名前を付けられません";
      break;
    case ReplaceStep::Rename:
      what = "ファイルを置き換えられません";
      break;
  }
  return std::string(what) + ": " + std::strerror(error);
}

Expected<Done, ReplaceFailure> ReplaceFile(const std::string& path,
                                           std::span<const std::uint8_t> bytes) {
  const std::optional<std::string> target = FollowLinks(path);
  if (!target) return Failed(ReplaceStep::Rename, ELOOP);
  const std::string folder = FolderOf(*target);

  struct stat st {};
  std::optional<mode_t> keptMode;
  if (::stat(target->c_str(), &st) == 0) {
    // Refused before anything is written, as the rename would be.
    if (S_ISDIR(st.st_mode)) return Failed(ReplaceStep::Rename, EISDIR);
    keptMode = st.st_mode & 07777;
  }

  NewFile file;
  if (auto opened = OpenUnnamed(folder, file); !opened) {
    if (!LacksUnnamedFiles(opened.error().error)) return opened;
    if (auto named = OpenNamed(folder, file, !keptMode); !named) return named;
  }
  if (keptMode) ::fchmod(file.fd, *keptMode);  // a file system without modes keeps its own
  if (auto flushed = WriteAndFlush(file, bytes); !flushed) return flushed;
  if (file.name.empty()) {
    auto named = GiveName(folder, file);
    // Without /proc an unnamed file cannot be linked: write a named one instead.
    if (!named && named.error().error == ENOENT) {
      NewFile fallback;
      if (auto opened = OpenNamed(folder, fallback, !keptMode); !opened) return opened;
      if (keptMode) ::fchmod(fallback.fd, *keptMode);
      if (auto flushed = WriteAndFlush(fallback, bytes); !flushed) return flushed;
      std::swap(file.fd, fallback.fd);
      std::swap(file.name, fallback.name);
    } else if (!named) {
      return named;
    }
  }
  if (!Take(ReplaceStep::Close, [&] { return file.Close() == 0; })) {
    return Failed(ReplaceStep::Close, errno);
  }
  if (!Take(ReplaceStep::Rename,
            [&] { return std::rename(file.name.c_str(), target->c_str()) == 0; })) {
    return Failed(ReplaceStep::Rename, errno);
  }
  file.name.clear();
  SyncFolder(folder);
  return Done{};
}

void SetReplaceFaultHookForTesting(ReplaceFaultHook hook) { FaultHook() = std::move(hook); }

}  // namespace ktr
