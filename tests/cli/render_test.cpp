// ktr-report render: the painter backend's PDF holds the page's real text,
// and a refused request leaves no file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/run_command.h"
#include "data/document_file.h"
#include "platform/cp932.h"
#include "support/sample_figures.h"

namespace ktr {
namespace {

namespace fs = std::filesystem;

using test::CanDraw;
using test::CommandResult;
using test::RunShell;

// Drops ASCII spaces, newlines, tabs and form feeds so that a heading broken across pdftotext
// lines can still be found.
std::string WithoutWhiteSpace(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c != ' ' && c != '\n' && c != '\t' && c != '\f') out += c;
  }
  return out;
}

// Each test starts from a folder holding only sample.ktr, written in SetUp. Render adds the
// options unquoted, so the shell splits them at spaces.
class RenderTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    CInputData record;
    record.companyName = Sjis("見本建設株式会社");
    record.nameEntered = record.socialEntered = record.financeEntered = 1;
    record.workTypeEntered[0] = 1;
    // Figures are set so that the equity advice page needs two sheets, which the sheet tests rely
    // on.
    test::SetFiguresForTwoSheetEquityAdvice(record);  // the equity page prints two sheets
    ASSERT_TRUE(SaveDocument(Path("sample.ktr"), record));
  }

  CommandResult Render(const std::string& options) {
    return RunShell(test::ShellQuote(KTR_REPORT_EXE) + " render " + Path("sample.ktr") + " " +
                    options);
  }

  std::string Out(const char* name) const { return Path(name); }

  // Nothing but the document in the folder: no output, no temporary file.
  bool OnlyTheDocumentLeft() const { return FilesInDir() == 1; }
};

// The PDF is checked with poppler: the heading must be real text, and the page size must be A4.
TEST_F(RenderTest, PdfHoldsTheHeadingAsText) {
  if (!CanDraw()) GTEST_SKIP() << "built without Qt";
  const CommandResult r = Render("--page 3 --pdf " + Out("t3.pdf"));
  ASSERT_EQ(r.status, 0) << r.err;
  const CommandResult text = RunShell("pdftotext " + Out("t3.pdf") + " -");
  ASSERT_EQ(text.status, 0) << text.out;
  EXPECT_NE(WithoutWhiteSpace(text.out).find("経営事項審査試算表三"), std::string::npos)
      << text.out;
  const CommandResult info = RunShell("pdfinfo " + Out("t3.pdf"));
  EXPECT_NE(info.out.find("595 x 842 pts (A4)"), std::string::npos) << info.out;
}

TEST_F(RenderTest, AdviceSheetCarriesItsLabelAndHeavyGothicFace) {
  if (!CanDraw()) GTEST_SKIP() << "built without Qt";
  // Page 15, sheet 2, must carry its own sheet label and be set in the heavy gothic face.
  const CommandResult r = Render("--page 15 --sheet 2 --pdf " + Out("e.pdf"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string text = WithoutWhiteSpace(RunShell("pdftotext " + Out("e.pdf") + " -").out);
  EXPECT_NE(text.find("ページ3-4.2."), std::string::npos) << text;
  EXPECT_NE(RunShell("pdffonts " + Out("e.pdf")).out.find("NotoSansCJKjp-Black"),
            std::string::npos);
}

TEST_F(RenderTest, PngIsAnA4Image) {
  if (!CanDraw()) GTEST_SKIP() << "built without Qt";
  // At 72 dpi, one pixel is one point, so an A4 image is 595 by 842 pixels.
  const CommandResult r = Render("--page 1 --png " + Out("t1.png") + " --dpi 72");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(Out("t1.png"), std::ios::binary);
  std::string head(24, '\0');
  in.read(head.data(), 24);
  // A PNG begins with an 8-byte signature whose bytes 1 to 3 read "PNG". The header chunk follows,
  // with its width at byte 16 and its height at byte 20.
  ASSERT_EQ(head.substr(1, 3), "PNG");
  // Reads four bytes at the given offset as a big-endian integer.
  const auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(head[at]) << 24) |
           (static_cast<unsigned char>(head[at + 1]) << 16) |
           (static_cast<unsigned char>(head[at + 2]) << 8) |
           static_cast<unsigned char>(head[at + 3]);
  };
  EXPECT_EQ(be32(16), 595);
  EXPECT_EQ(be32(20), 842);
}

// Every refusal must exit with 2, print nothing on stdout, put one line on stderr, leave only the
// document in the folder, and leave that document unchanged.
TEST_F(RenderTest, RefusedRequestsExitTwoWithOneLineAndNoFile) {
  const char* cases[] = {
      "--page 5 --pdf OUT",            // an id without a page
      "--page x --pdf OUT",            //
      "--page 1 --sheet 2 --pdf OUT",  // table pages have one sheet
      "--page 1 --sheet 0 --pdf OUT",  //
      "--page 1",                      // no output named
      "--page 1 --pdf OUT --png OUT",  // two outputs
      "--page 1 --png OUT --dpi 0",    //
      "--page 1 --pdf OUT --dpi 100",  // dpi is for images
      "--page 1 --pdf OUT --colour",   // unknown option
      "--page 1 --pdf OUT --pdf OUT",  // repeated
      "--page 1 --sheet 99999999999 --pdf OUT",
      "--page 1 --pdf DOC",  // over the document being read
  };
  for (const char* options : cases) {
    SCOPED_TRACE(options);
    std::string o = options;
    // Every OUT becomes the same output path, so "two outputs" and "repeated" name one file twice.
    for (auto at = o.find("OUT"); at != std::string::npos; at = o.find("OUT")) {
      o.replace(at, 3, Out("out.file"));
    }
    // DOC becomes the document being read, to check that rendering refuses to write over its own
    // input.
    if (auto at = o.find("DOC"); at != std::string::npos) o.replace(at, 3, Path("sample.ktr"));
    const std::string document = test::ReadWholeFile(Path("sample.ktr"));
    const CommandResult r = Render(o);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(OnlyTheDocumentLeft());
    EXPECT_EQ(test::ReadWholeFile(Path("sample.ktr")), document);
  }
}

TEST_F(RenderTest, RefusalsSayWhatIsWrong) {
  // A symbolic link to the document must be refused as its output too.
  std::filesystem::create_symlink(Path("sample.ktr"), Path("link.ktr"));
  const std::pair<std::string, std::string> cases[] = {
      {"--page 1 --pdf OUT --pdf OUT", "--pdf が二度指定されています"},
      {"--page 1 --old-layout --old-layout --pdf OUT", "--old-layout が二度指定されています"},
      {"--page 1 --sheet 99999999999 --pdf OUT", "--sheet 99999999999 は範囲外です"},
      {"--page 1 --sheet 2 --pdf OUT", "--sheet 2 は範囲外です (このページは 1 枚です)"},
      {"--page 1 --sheet two --pdf OUT", "--sheet two は数ではありません"},
      {"--page 1 --pdf " + Path("sample.ktr"), "出力先が読み込む文書そのものです"},
      {"--page 1 --png " + Path("link.ktr"), "出力先が読み込む文書そのものです"},
  };
  for (const auto& [options, message] : cases) {
    SCOPED_TRACE(options);
    std::string o = options;
    // The two replacements cover the at most two OUT markers in any case.
    if (auto at = o.find("OUT"); at != std::string::npos) o.replace(at, 3, Out("out.file"));
    if (auto at = o.find("OUT"); at != std::string::npos) o.replace(at, 3, Out("out.file"));
    const CommandResult r = Render(o);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
}

TEST_F(RenderTest, AnUnwritableTargetLeavesNoFile) {
  // The folder for the output does not exist. The render must fail with 2 and leave no partial
  // file.
  const CommandResult r = Render("--page 1 --pdf " + Out("missing/dir/out.pdf"));
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_TRUE(OnlyTheDocumentLeft());
}

}  // namespace
}  // namespace ktr
