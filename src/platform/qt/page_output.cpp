#include "platform/qt/page_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/qt/painter_dc.h"

namespace ktr {
namespace {

// A temporary file beside the target, removed unless committed.
class TempBeside {
 public:
  explicit TempBeside(const std::string& target) : target_(target) {
    std::string pattern = target + ".tmp-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) {
      close(fd);
      path_ = pattern;
    }
  }
  ~TempBeside() {
    if (!path_.empty()) {
      std::error_code ec;
      std::filesystem::remove(path_, ec);
    }
  }
  TempBeside(const TempBeside&) = delete;
  TempBeside& operator=(const TempBeside&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

  Expected<Done, std::string> Commit() {
    std::error_code ec;
    std::filesystem::rename(path_, target_, ec);
    if (ec) return MakeUnexpected(target_ + ": 書き込めません (" + ec.message() + ")");
    path_.clear();
    return Done{};
  }

 private:
  std::string target_;
  std::string path_;
};

Expected<Done, std::string> CannotCreate(const std::string& path) {
  return MakeUnexpected(path + ": 出力ファイルを作成できません");
}

}  // namespace

namespace {

// Without a runtime folder Qt warns on stderr, which would add a line to
// ktr-report's one-line errors: give it a private one under the temp folder.
void EnsureRuntimeDir() {
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("ktr-runtime-" + std::to_string(getuid())))
          .string();
  mkdir(dir.c_str(), 0700);
  struct stat st {};
  if (lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
      (st.st_mode & 0777) == 0700) {
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
}

}  // namespace

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EnsureRuntimeDir();
  static int argc = 1;
  static char name[] = "ktr-report";
  static char* argv[] = {name, nullptr};
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

Expected<Done, std::string> WritePdf(const std::string& path, int firstSheet, int lastSheet,
                                     const SheetDrawer& draw) {
  EnsureGuiApplication();
  TempBeside temp(path);
  if (!temp.ok()) return CannotCreate(path);
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(temp.path()));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setCreator(QStringLiteral("経営事項審査ー測点"));
    QPainter painter;
    if (!painter.begin(&printer)) return CannotCreate(path);
    for (int sheet = firstSheet; sheet <= lastSheet; ++sheet) {
      if (sheet != firstSheet && !printer.newPage()) return CannotCreate(path);
      painter.save();
      PainterDc dc(painter, printer.resolution(), true);
      draw(dc, sheet);
      painter.restore();
    }
    if (!painter.end()) return CannotCreate(path);
  }
  return temp.Commit();
}

Expected<Done, std::string> WritePng(const std::string& path, int dpi, int sheet, bool printing,
                                     const SheetDrawer& draw) {
  if (dpi < 1 || dpi > 1200) return MakeUnexpected(std::string("--dpi は 1 から 1200 までです"));
  EnsureGuiApplication();
  const QSize size = QPageSize(QPageSize::A4).sizePixels(dpi);
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return CannotCreate(path);
  image.fill(Qt::white);
  const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  {
    QPainter painter(&image);
    PainterDc dc(painter, dpi, printing);
    draw(dc, sheet);
  }
  TempBeside temp(path);
  if (!temp.ok()) return CannotCreate(path);
  if (!image.save(QString::fromStdString(temp.path()), "PNG")) return CannotCreate(path);
  return temp.Commit();
}

}  // namespace ktr
