// What ktr-report writes is either wholly written or reported: a PDF or PNG
// that does not fit under a file size limit (a full disk, as far as the
// program can tell) is exit status 2 and one line, with the earlier file
// kept; names that are not UTF-8 or are 255 bytes long work; links stay;
// new files get the modes other programs give them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/run_command.h"
#include "data/document_file.h"

namespace ktr {
namespace {

namespace fs = std::filesystem;
using test::CanDraw;
using test::CommandResult;
using test::ReadWholeFile;
using test::RunShell;
using test::ShellQuote;

// The program path quoted for the shell line.
std::string Report() { return ShellQuote(KTR_REPORT_EXE); }
std::string Sample() { return ShellQuote(test::Example("aoba-kougyou.ktr")); }

// Counts newlines, so one complete line gives 1.
int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

class WrittenFiles : public test::TempDirTest {
 protected:
  // Sorted so that comparisons do not depend on directory order.
  std::vector<std::string> Names(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(WrittenFiles, OutputBeyondAFileSizeLimitIsAnErrorAndKeepsTheOldFile) {
  // A document large enough for a limit in whole blocks to cut it short.
  const fs::path documents = dir_.parent_path() / (dir_.filename().string() + "-in");
  fs::create_directories(documents);
  CInputData record;
  // A 64 KiB name makes the converted document large enough that half its size is at least one
  // block.
  record.companyName = std::string(64 * 1024, 'W');
  ASSERT_TRUE(SaveDocument((documents / "large.ktr").string(), record));
  const std::string large = ShellQuote((documents / "large.ktr").string());
  struct Case {
    const char* what;
    std::string options;            // OUT stands for the output's path
    std::vector<double> fractions;  // of the whole file's size allowed
    bool draws;
  };
  const Case cases[] = {
      {"report", "report " + Sample() + " --pdf OUT", {0.05, 0.97}, true},
      {"render --png", "render " + Sample() + " --page 1 --png OUT --dpi 100", {0.5}, true},
      {"convert", "convert " + large + " OUT", {0.5}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.draws && !CanDraw()) continue;
    const std::string out = Path("out.file");
    std::string options = c.options;
    // Replaces the OUT placeholder with the quoted output path.
    options.replace(options.find("OUT"), 3, ShellQuote(out));
    // A first run with no limit produces the file whose contents each failed run must keep.
    const CommandResult good = RunShell(Report() + " " + options);
    ASSERT_EQ(good.status, 0) << good.err;
    const std::string before = ReadWholeFile(out);
    for (double fraction : c.fractions) {
      SCOPED_TRACE(fraction);
      // bash counts the limit in blocks of 1024 bytes. It bounds the file
      // that catches stderr as well, hence never 0.
      const auto blocks = static_cast<std::size_t>(fraction * before.size() / 1024);
      const CommandResult r =
          RunShell("bash -c " + ShellQuote("ulimit -f " + std::to_string(blocks) + "; exec " +
                                           Report() + " " + options));
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(Lines(r.err), 1) << r.err;
      EXPECT_NE(r.err.find(out + ": "), std::string::npos) << r.err;
      // The reason is the system's message for EFBIG.
      EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
      EXPECT_EQ(ReadWholeFile(out), before);
      // No temporary file stays beside the output.
      EXPECT_EQ(Names(dir_), std::vector<std::string>{"out.file"});
    }
    fs::remove(out);
  }
  fs::remove_all(documents);
}

TEST_F(WrittenFiles, NewFilesFollowTheUmaskAndOldOnesKeepTheirMode) {
  struct Case {
    const char* what;
    std::string command;  // OUT stands for the output's path
    mode_t umask;
    int existingMode;  // -1: no file yet
    mode_t expected;
  };
  const std::string pdf = "render " + Sample() + " --page 0 --pdf OUT";
  const std::string png = "render " + Sample() + " --page 0 --png OUT --dpi 20";
  const std::string document = "convert " + Sample() + " OUT";
  // A new file gets 0666 minus the umask bits: 027 gives 0640, 002 gives 0664, 022 gives 0644. An
  // existing file keeps its mode whatever the umask.
  const Case cases[] = {
      {"new PDF", pdf, 027, -1, 0640},
      {"new PNG", png, 002, -1, 0664},
      {"new document", document, 022, -1, 0644},
      {"PDF over a private one", pdf, 022, 0600, 0600},
      {"PNG over a shared one", png, 077, 0664, 0664},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the painter backend only the document case runs.
    if (!CanDraw() && c.command != document) continue;
    const std::string out = Path("out");
    // Each case starts without the file, so the new-file cases really create it.
    fs::remove(out);
    if (c.existingMode >= 0) {
      std::ofstream(out) << "old";
      fs::permissions(out, static_cast<fs::perms>(c.existingMode));
    }
    std::string command = c.command;
    command.replace(command.find("OUT"), 3, ShellQuote(out));
    char mask[8];
    // Formats the umask as three octal digits for the shell's umask builtin.
    std::snprintf(mask, sizeof mask, "%03o", static_cast<unsigned>(c.umask));
    const CommandResult r =
        RunShell("umask " + std::string(mask) + " && " + Report() + " " + command);
    ASSERT_EQ(r.status, 0) << r.err;
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    // Masks off the file-type bits, leaving permissions and the special bits.
    EXPECT_EQ(st.st_mode & 07777, c.expected) << std::oct << (st.st_mode & 07777);
  }
}

TEST_F(WrittenFiles, AnyNameTheSystemAllowsIsWrittenUnderExactlyThatName) {
  std::string longest;
  // 建 is three bytes in UTF-8, so 84 × 3 + 3 = 255 bytes.
  for (int i = 0; i < 84; ++i) longest += "建";
  longest += "pdf";
  ASSERT_EQ(longest.size(), 255u);
  const std::string shiftJisFolder = "\x8c\x9a\x90\xdd";  // 建設, from an old archive
  fs::create_directory(dir_ / shiftJisFolder);
  // A 255-byte name, a name that is not valid UTF-8, and a 255-byte name inside a folder whose
  // name is not valid UTF-8.
  const std::string names[] = {
      longest,
      "\x8e\x8e\x8e\x5a.pdf",  // 試算.pdf in Shift-JIS
      shiftJisFolder + "/" + longest,
  };
  struct Command {
    const char* what;
    std::string line;  // OUT stands for the output's path
    const char* head;  // the file's first bytes
  };
  // head is empty for the document, so only the PDF has its first bytes checked.
  std::vector<Command> commands = {{"document", "convert " + Sample() + " OUT", ""}};
  if (CanDraw()) commands.push_back({"PDF", "render " + Sample() + " --page 1 --pdf OUT", "%PDF"});
  for (const Command& command : commands) {
    for (const std::string& name : names) {
      SCOPED_TRACE(::testing::Message() << command.what << " " << name);
      const std::string out = Path(name);
      std::string line = command.line;
      line.replace(line.find("OUT"), 3, ShellQuote(out));
      const CommandResult r = RunShell(Report() + " " + line);
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(ReadWholeFile(out).rfind(command.head, 0), 0u);
      const fs::path folder = fs::path(out).parent_path();
      // In dir_ the output sits beside the folder, which sorts first by byte value; inside the
      // folder the output is alone.
      const std::vector<std::string> expected = folder == dir_
                                                    ? std::vector<std::string>{shiftJisFolder, name}
                                                    : std::vector<std::string>{longest};
      EXPECT_EQ(Names(folder), expected);
      fs::remove(out);
    }
  }
}

TEST_F(WrittenFiles, WritingThroughALinkReplacesTheLinkedFileAndKeepsTheLink) {
  std::vector<std::string> commands = {"convert " + Sample() + " OUT"};
  if (CanDraw()) commands.push_back("render " + Sample() + " --page 2 --pdf OUT");
  fs::create_directory(dir_ / "real");
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    std::ofstream(Path("real/file")) << "old";
    // The relative target is resolved from the link's folder; the link is removed after each
    // command so it can be made again.
    fs::create_symlink("real/file", dir_ / "link");
    std::string line = command;
    line.replace(line.find("OUT"), 3, ShellQuote(Path("link")));
    const CommandResult r = RunShell(Report() + " " + line);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir_ / "link"));
    // The linked file's contents changed, the link was not replaced by a regular file, and no
    // temporary file stays in real.
    EXPECT_NE(ReadWholeFile(Path("real/file")), "old");
    EXPECT_EQ(Names(dir_ / "real"), std::vector<std::string>{"file"});
    fs::remove(dir_ / "link");
  }
}

TEST_F(WrittenFiles, StandardOutputThatCannotBeWrittenIsAnError) {
  struct Case {
    std::string command;
    const char* redirect;
    const char* reason;
  };
  const Case cases[] = {
      {"dump " + Sample(), ">/dev/full", "No space left on device"},
      {"scores " + Sample(), ">/dev/full", "No space left on device"},
      {"summary " + Sample(), ">/dev/full", "No space left on device"},
      {"summary --csv " + Sample(), ">/dev/full", "No space left on device"},
      {"dump " + Sample(), ">&-", "Bad file descriptor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + " " + c.redirect);
    const CommandResult r = RunShell(Report() + " " + c.command + " " + c.redirect);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(Lines(r.err), 1) << r.err;
    // Each case must end as one error line naming standard output, followed by the system's
    // reason.
    EXPECT_NE(r.err.find("標準出力に書き込めません"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace ktr
