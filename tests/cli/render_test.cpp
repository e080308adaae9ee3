// ktr-report render: the painter backend's PDF holds the page's real text,
// and a refused request leaves no file behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/document_file.h"
#include "platform/cp932.h"

namespace ktr {
namespace {

namespace fs = std::filesystem;

struct CommandRun {
  int status;
  std::string out;
};

CommandRun Shell(const std::string& command) {
  CommandRun r{-1, {}};
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, p)) r.out.append(buffer, n);
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string WithoutWhiteSpace(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c != ' ' && c != '\n' && c != '\t' && c != '\f') out += c;
  }
  return out;
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("ktr-render-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    CInputData record;
    record.companyName = Sjis("見本建設株式会社");
    record.nameEntered = record.socialEntered = record.financeEntered = 1;
    record.workTypeEntered[0] = 1;
    ASSERT_TRUE(SaveDocument((dir_ / "sample.ktr").string(), record));
  }
  void TearDown() override { fs::remove_all(dir_); }

  CommandRun Render(const std::string& options) {
    return Shell(std::string(KTR_REPORT_EXE) + " render " + (dir_ / "sample.ktr").string() + " " +
                 options);
  }

  // Output needs the painter backend, which a build without Qt lacks.
  static bool CanDraw() {
#if KTR_WITH_QT
    return true;
#else
    return false;
#endif
  }

  std::string Out(const char* name) const { return (dir_ / name).string(); }

  // Nothing but the document in the folder: no output, no temporary file.
  bool OnlyTheDocumentLeft() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir_)) {
      (void)e;
      ++n;
    }
    return n == 1;
  }

  fs::path dir_;
};

TEST_F(RenderTest, PdfHoldsTheHeadingAsText) {
  if (!CanDraw()) GTEST_SKIP() << "built without Qt";
  const CommandRun r = Render("--page 3 --pdf " + Out("t3.pdf"));
  ASSERT_EQ(r.status, 0) << r.out;
  const CommandRun text = Shell("pdftotext " + Out("t3.pdf") + " -");
  ASSERT_EQ(text.status, 0) << text.out;
  EXPECT_NE(WithoutWhiteSpace(text.out).find("経営事項審査試算表三"), std::string::npos)
      << text.out;
  const CommandRun info = Shell("pdfinfo " + Out("t3.pdf"));
  EXPECT_NE(info.out.find("595 x 842 pts (A4)"), std::string::npos) << info.out;
}

TEST_F(RenderTest, AdviceSheetCarriesItsLabelAndHeavyGothicFace) {
  if (!CanDraw()) GTEST_SKIP() << "built without Qt";
  const CommandRun r = Render("--page 15 --sheet 2 --pdf " + Out("e.pdf"));
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string text = WithoutWhiteSpace(Shell("pdftotext " + Out("e.pdf") + " -").out);
  EXPECT_NE(text.find("ページ3-4.2."), std::string::npos) << text;
  EXPECT_NE(Shell("pdffonts " + Out("e.pdf")).out.find("NotoSansCJKjp-Black"), std::string::npos);
}

TEST_F(RenderTest, PngIsAnA4Image) {
  if (!CanDraw()) GTEST_SKIP() << "built without Qt";
  const CommandRun r = Render("--page 1 --png " + Out("t1.png") + " --dpi 72");
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream in(Out("t1.png"), std::ios::binary);
  std::string head(24, '\0');
  in.read(head.data(), 24);
  ASSERT_EQ(head.substr(1, 3), "PNG");
  const auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(head[at]) << 24) |
           (static_cast<unsigned char>(head[at + 1]) << 16) |
           (static_cast<unsigned char>(head[at + 2]) << 8) |
           static_cast<unsigned char>(head[at + 3]);
  };
  EXPECT_EQ(be32(16), 595);
  EXPECT_EQ(be32(20), 842);
}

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
  };
  for (const char* options : cases) {
    SCOPED_TRACE(options);
    std::string o = options;
    for (auto at = o.find("OUT"); at != std::string::npos; at = o.find("OUT")) {
      o.replace(at, 3, Out("out.file"));
    }
    const CommandRun r = Render(o);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    EXPECT_TRUE(OnlyTheDocumentLeft());
  }
}

TEST_F(RenderTest, AnUnwritableTargetLeavesNoFile) {
  const CommandRun r = Render("--page 1 --pdf " + Out("missing/dir/out.pdf"));
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_TRUE(OnlyTheDocumentLeft());
}

}  // namespace
}  // namespace ktr
