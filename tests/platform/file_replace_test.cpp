// ReplaceFile: the target is wholly the old file or wholly the new one,
// whatever fails and whenever the program dies, under any name the system
// allows, through links, with the modes other programs give new files.
#include "platform/file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ktr {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Copies each character of the string as one byte, giving the contents to hand to ReplaceFile.
Bytes BytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Reads the whole file in binary mode, so a file that cannot be opened reads as an empty string.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Whether the folder's file system makes unnamed files (O_TMPFILE).
bool HasUnnamedFiles(const std::string& folder) {
  // The open is made on the folder itself; any failure, not only EOPNOTSUPP, counts as no support.
  // An unnamed file leaves no name behind once its descriptor is closed.
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// Gives each test its own folder under the system temporary directory, named by process id and
// test name, so that Names() sees only what that test made.
class FileReplace : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = (fs::temp_directory_path() /
            ("ktr-replace-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name()))
               .string();
    // Clears anything left over from an earlier run with the same process id and test name, so
    // stray names cannot break the Names() checks.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // Clearing the hook here also covers a test that stopped early on a failed ASSERT while a
    // fault was still set.
    SetReplaceFaultHookForTesting({});
    fs::remove_all(dir_);
  }

  // Plain concatenation with no normalising, so names may hold slashes ("real/doc") or bytes that
  // are not UTF-8.
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // Every name in the folder, hidden ones included.
  std::vector<std::string> Names(const std::string& folder) const {
    std::vector<std::string> names;
    // directory_iterator leaves out "." and "..". Sorting makes the result comparable with vector
    // literals whatever order the system lists entries in.
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Names() const { return Names(dir_); }

  std::string dir_;
};

// The hook returns 0 to let a step go ahead, or an errno to make it fail. When refuseUnnamed is
// set, OpenUnnamed gets EOPNOTSUPP and the rest of the case runs on the named-file path. The error
// then reported must name the failing step on that path, not the refused unnamed open.
TEST_F(FileReplace, AFailureAtAnyStepKeepsTheOldFileAndLeavesNothing) {
  struct Case {
    const char* what;
    ReplaceStep failing;
    int error;
    bool refuseUnnamed;  // as a file system without O_TMPFILE does
  };
  const Case cases[] = {
      {"unnamed file", ReplaceStep::OpenUnnamed, ENOSPC, false},
      {"named file", ReplaceStep::OpenNamed, EACCES, true},
      {"write", ReplaceStep::Write, ENOSPC, false},
      {"write of a named file", ReplaceStep::Write, EDQUOT, true},
      {"fsync", ReplaceStep::Flush, EIO, false},
      {"fsync of a named file", ReplaceStep::Flush, EIO, true},
      {"close", ReplaceStep::Close, EIO, false},
      {"close of a named file", ReplaceStep::Close, EIO, true},
      {"naming", ReplaceStep::Name, ENOSPC, false},
      {"rename", ReplaceStep::Rename, EXDEV, false},
      {"rename of a named file", ReplaceStep::Rename, EXDEV, true},
  };
  const std::string target = Path("a.pdf");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case first writes "old" with no hook set, so it starts from a whole target whatever the
    // previous case did.
    ASSERT_TRUE(ReplaceFile(target, BytesOf("old")));
    // The failing step is checked first, so a case can fail OpenUnnamed itself with its own error,
    // not EOPNOTSUPP.
    SetReplaceFaultHookForTesting([&](ReplaceStep step) {
      if (step == c.failing) return c.error;
      return step == ReplaceStep::OpenUnnamed && c.refuseUnnamed ? EOPNOTSUPP : 0;
    });
    const auto replaced = ReplaceFile(target, BytesOf("new contents"));
    // The hook is cleared before the assertions, so the next case's setup write runs without
    // faults.
    SetReplaceFaultHookForTesting({});
    ASSERT_FALSE(replaced);
    EXPECT_EQ(replaced.error().step, c.failing);
    EXPECT_EQ(replaced.error().error, c.error);
    EXPECT_NE(replaced.error().Describe().find(std::strerror(c.error)), std::string::npos);
    EXPECT_EQ(Contents(target), "old");
    // Only the target may remain, so no temporary file, named or not, is left beside it.
    EXPECT_EQ(Names(), std::vector<std::string>{"a.pdf"});
  }
}

TEST_F(FileReplace, WithoutUnnamedFilesANamedTemporaryDoesTheSame) {
  // Every unnamed open is refused, so both the creating write and the overwrite take the
  // named-temporary path.
  SetReplaceFaultHookForTesting(
      [](ReplaceStep step) { return step == ReplaceStep::OpenUnnamed ? EOPNOTSUPP : 0; });
  ASSERT_TRUE(ReplaceFile(Path("a.pdf"), BytesOf("first")));
  ASSERT_TRUE(ReplaceFile(Path("a.pdf"), BytesOf("second")));
  EXPECT_EQ(Contents(Path("a.pdf")), "second");
  EXPECT_EQ(Names(), std::vector<std::string>{"a.pdf"});
}

// A full disk made real: beyond a file size limit write(2) stores part of
// the bytes and then fails with EFBIG.
TEST_F(FileReplace, AShortWriteBeyondAFileSizeLimitFails) {
  const std::string target = Path("report.pdf");
  ASSERT_TRUE(ReplaceFile(target, BytesOf("old")));
  // 256 × 1024 = 262144 bytes, one more than the largest limit tried (262143), so every limit
  // falls short. A limit of 0 fails the first write outright; the others store part of the bytes
  // first.
  const Bytes big(256 * 1024, 'x');
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // SIGXFSZ by default kills the process when the file size limit is passed. Ignoring it makes
  // write(2) return EFBIG instead.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  for (rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{4096}, rlim_t{100000}, rlim_t{262143}}) {
    SCOPED_TRACE(limit);
    struct rlimit small = saved;
    // Only the soft limit is lowered and the hard limit is kept, so raising it back right after
    // ReplaceFile is allowed without privilege.
    small.rlim_cur = limit;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto replaced = ReplaceFile(target, big);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_FALSE(replaced);
    EXPECT_EQ(replaced.error().step, ReplaceStep::Write);
    EXPECT_EQ(replaced.error().error, EFBIG);
    EXPECT_EQ(Contents(target), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"report.pdf"});
  }
  std::signal(SIGXFSZ, previousHandler);
}

// A new file gets 0666 with the umask bits removed: 022 gives 0644 and 027 gives 0640. A file that
// already exists keeps its own mode, execute bits included (0751), whatever the umask. Each case
// runs on both the unnamed and the named-temporary path.
TEST_F(FileReplace, NewFilesFollowTheUmaskAndOldOnesKeepTheirMode) {
  struct Case {
    mode_t umask;
    // Kept as int so that -1 can mark a case with no file yet.
    int existingMode;  // -1: no file yet
    mode_t expected;
  };
  const Case cases[] = {
      {022, -1, 0644},   {077, -1, 0600},   {002, -1, 0664},   {027, -1, 0640},
      {022, 0600, 0600}, {077, 0644, 0644}, {022, 0751, 0751},
  };
  const std::string target = Path("out.png");
  for (bool unnamed : {true, false}) {
    SetReplaceFaultHookForTesting([unnamed](ReplaceStep step) {
      return !unnamed && step == ReplaceStep::OpenUnnamed ? EOPNOTSUPP : 0;
    });
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << (unnamed ? "unnamed" : "named") << " umask 0" << std::oct
                                        << c.umask << " existing 0" << c.existingMode);
      // Removes the previous case's result, so "no file yet" cases really create the file.
      fs::remove(target);
      if (c.existingMode >= 0) {
        // The file is created under the test's own umask; chmod then sets the exact mode, because
        // chmod ignores the umask.
        std::ofstream(target) << "old";
        ::chmod(target.c_str(), static_cast<mode_t>(c.existingMode));
      }
      // umask returns the mask it replaces, which is put back at once so later file creation is
      // not affected.
      const mode_t previous = ::umask(c.umask);
      const auto replaced = ReplaceFile(target, BytesOf("png"));
      ::umask(previous);
      ASSERT_TRUE(replaced) << replaced.error().Describe();
      struct stat st {};
      ASSERT_EQ(::stat(target.c_str(), &st), 0);
      // 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the file-type
      // bits of st_mode.
      EXPECT_EQ(st.st_mode & 07777, c.expected);
    }
  }
}

TEST_F(FileReplace, AnyNameTheSystemAllowsIsWritten) {
  std::string longest;
  // 84 × 3 = 252 bytes, plus "pdf" gives 255, the longest file name most Linux file systems
  // accept.
  for (int i = 0; i < 84; ++i) longest += "建";  // 252 bytes of UTF-8
  longest += "pdf";
  ASSERT_EQ(longest.size(), 255u);
  // Raw bytes that are not valid UTF-8; the name reaches the system unchanged.
  const std::string shiftJis = "\x8c\x9a\x90\xdd.pdf";  // 建設.pdf from an old archive
  fs::create_directory(Path("\x8c\x9a"));
  struct Case {
    const char* what;
    std::string folder;
    std::string name;
  };
  const Case cases[] = {
      {"255 bytes", dir_, longest},
      {"not UTF-8", dir_, shiftJis},
      {"in a folder whose name is not UTF-8", Path("\x8c\x9a"), "out.pdf"},
      {"255 bytes in that folder", Path("\x8c\x9a"), longest},
  };
  for (bool unnamed : {true, false}) {
    SetReplaceFaultHookForTesting([unnamed](ReplaceStep step) {
      return !unnamed && step == ReplaceStep::OpenUnnamed ? EOPNOTSUPP : 0;
    });
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.what << (unnamed ? ", unnamed" : ", named"));
      const std::string path = c.folder + "/" + c.name;
      // The first call creates the file and the second replaces an existing one, so both cases are
      // tried for every name.
      ASSERT_TRUE(ReplaceFile(path, BytesOf("first"))) << "new";
      const auto replaced = ReplaceFile(path, BytesOf("second"));
      ASSERT_TRUE(replaced) << replaced.error().Describe();
      EXPECT_EQ(Contents(path), "second");
      // In dir_ the non-UTF-8 folder is listed beside the file, hence 2. Inside that folder only
      // the file may be there, so no temporary is left over.
      EXPECT_EQ(Names(c.folder).size(), c.folder == dir_ ? 2u : 1u);  // with the folder
      // Removed so the next case's count sees only its own file.
      fs::remove(path);
    }
  }
}

TEST_F(FileReplace, ALinkIsFollowedAndKept) {
  fs::create_directory(Path("real"));
  struct Case {
    const char* what;
    // A relative target is resolved from the link's own folder, so "real/link" → "doc" means
    // real/doc. In the chain, doc → second → real/doc.
    std::vector<std::pair<std::string, std::string>> links;  // name → what it points to
    std::string saveAs;
    std::string written;  // the file that must hold the new bytes
  };
  const Case cases[] = {
      {"absolute", {{"doc", Path("real/doc")}}, "doc", "real/doc"},
      {"relative", {{"doc", "real/doc"}}, "doc", "real/doc"},
      {"relative from the link's folder", {{"real/link", "doc"}}, "real/link", "real/doc"},
      {"a chain", {{"doc", "second"}, {"second", "real/doc"}}, "doc", "real/doc"},
      {"to a file not yet there", {{"doc", "real/new"}}, "doc", "real/new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Recreated for every case, because the end of the previous case removes it.
    std::ofstream(Path("real/doc")) << "old";
    // create_symlink takes the target first and the link's name second.
    for (const auto& [name, to] : c.links) fs::create_symlink(to, Path(name));
    const auto replaced = ReplaceFile(Path(c.saveAs), BytesOf("new"));
    ASSERT_TRUE(replaced) << replaced.error().Describe();
    EXPECT_EQ(Contents(Path(c.written)), "new");
    for (const auto& [name, to] : c.links) {
      EXPECT_TRUE(fs::is_symlink(Path(name))) << name;
      // read_symlink gives the stored link text, so this checks that the link was not rewritten,
      // for example into an absolute path.
      EXPECT_EQ(fs::read_symlink(Path(name)), to);
      fs::remove(Path(name));
    }
    fs::remove(Path(c.written));
    fs::remove(Path("real/doc"));
    // The target's folder must end empty, so no temporary was left where the bytes were written.
    EXPECT_EQ(Names(Path("real")).size(), 0u);
  }
}

// a → b → a cannot be resolved, and a folder cannot be replaced by a file. Both are reported at
// the Rename step.
TEST_F(FileReplace, ALinkLoopOrAFolderIsRefusedBeforeWriting) {
  fs::create_symlink("b", Path("a"));
  fs::create_symlink("a", Path("b"));
  fs::create_directory(Path("folder"));
  for (const char* name : {"a", "folder"}) {
    SCOPED_TRACE(name);
    const auto replaced = ReplaceFile(Path(name), BytesOf("x"));
    ASSERT_FALSE(replaced);
    EXPECT_EQ(replaced.error().step, ReplaceStep::Rename);
  }
  // Nothing new appeared beside the loop or the folder. The parentheses keep the initializer
  // list's commas out of the macro's arguments.
  EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "folder"}));
}

// A save killed while the new file is being written leaves the old file,
// whole, and nothing beside it. The child stops at a step and is killed
// there, so each point is hit every time.
TEST_F(FileReplace, AKilledSaveLeavesNoTemporaryFile) {
  // Only an unnamed temporary is freed by the kernel when a killed process loses its descriptors,
  // so the check that nothing is left beside the target needs O_TMPFILE.
  if (!HasUnnamedFiles(dir_)) GTEST_SKIP() << "no O_TMPFILE on this file system";
  const std::string target = Path("document");
  // 1 MiB of 'a' against 4 MiB of 'b', so any mix of old and new bytes shows in the comparison.
  const Bytes old(1 << 20, 'a');
  for (ReplaceStep killedAt : {ReplaceStep::Write, ReplaceStep::Flush, ReplaceStep::Name}) {
    SCOPED_TRACE(static_cast<int>(killedAt));
    ASSERT_TRUE(ReplaceFile(target, old));
    int ready[2];
    // The child writes a byte to this pipe once it reaches the step, so the kill always lands at
    // that step and not before or after it.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // In the child the hook never returns at the chosen step: it signals the parent and then
      // sleeps until SIGKILL. The `(void)!` discards write's unused-result warning.
      SetReplaceFaultHookForTesting([&](ReplaceStep step) {
        if (step == killedAt) {
          (void)!::write(ready[1], "!", 1);
          for (;;) ::pause();
        }
        return 0;
      });
      (void)ReplaceFile(target, Bytes(4 << 20, 'b'));
      ::_exit(0);
    }
    char signal = 0;
    // Blocks until the child is parked at the step.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // After the killed child is reaped, only the target remains and it holds every byte of the old
    // contents.
    EXPECT_EQ(Names(), std::vector<std::string>{"document"});
    EXPECT_EQ(Contents(target), std::string(old.begin(), old.end()));
  }
}

}  // namespace
}  // namespace ktr
