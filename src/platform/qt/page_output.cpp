/*
 * Renders sheets into a PDF or a PNG held in memory with Qt, drawing each through a PainterDc
 * handed to the caller's SheetDrawer, and only then writes the finished bytes with ReplaceFile, so
 * a render that fails leaves the existing file as it was. EnsureGuiApplication must run before any
 * painter is made; it creates a single QGuiApplication, offscreen unless a platform is already
 * chosen. Every error carries the path and a Japanese reason.
 */
#include "platform/qt/page_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>
#include <filesystem>

#include "platform/file_replace.h"
#include "platform/qt/painter_dc.h"

namespace ktr {
namespace {

// As a printer in high resolution: the pages measure their texts at this.
constexpr int kPdfDpi = 1200;

Unexpected<OutputError> Failed(const std::string& path, std::string reason) {
  return MakeUnexpected(OutputError{path, std::move(reason)});
}

Expected<Done, OutputError> Replace(const std::string& path, const QByteArray& bytes,
                                    const char* kind) {
  const auto replaced =
      ReplaceFile(path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  static_cast<std::size_t>(bytes.size())));
  if (!replaced) {
    // The message joins the kind of output with the replacement failure's own description.
    return Failed(path, std::string(kind) + "を書き込めません — " + replaced.error().Describe());
  }
  return Done{};
}

// Without a runtime folder Qt warns on stderr, which would add a line to
// ktr-report's one-line errors: give it a private one under the temp folder.
void EnsureRuntimeDir() {
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("ktr-runtime-" + std::to_string(getuid())))
          .string();
  // The result of mkdir is not checked; the lstat test decides instead: only a real folder, not a
  // link, owned by this user with mode 0700 is used, otherwise the variable stays unset.
  mkdir(dir.c_str(), 0700);
  struct stat st {};
  if (lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
      (st.st_mode & 0777) == 0700) {
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
}

}  // namespace

void EnsureGuiApplication() {
  // Only one application object may exist in a process, so an existing one is reused.
  if (QCoreApplication::instance()) return;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  EnsureRuntimeDir();
  // Static because Qt keeps references to argc and argv for the application's whole life; the
  // application is never deleted.
  static int argc = 1;
  static char name[] = "ktr-report";
  static char* argv[] = {name, nullptr};
  static auto* app = new QGuiApplication(argc, argv);
  (void)app;
}

Expected<Done, OutputError> WritePdf(const std::string& path, int firstSheet, int lastSheet,
                                     const SheetDrawer& draw, const std::string& titleUtf8) {
  EnsureGuiApplication();
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPdfDpi);
    // A4 portrait with no margins, so the sheet's origin is the paper's corner.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setCreator(QStringLiteral("経営事項審査ー測点"));
    if (!titleUtf8.empty()) pdf.setTitle(QString::fromStdString(titleUtf8));
    QPainter painter;
    if (!painter.begin(&pdf)) return Failed(path, "PDFを作成できません");
    for (int sheet = firstSheet; sheet <= lastSheet; ++sheet) {
      // painter.begin already opened the first page, so a new page is added only before each later
      // sheet.
      if (sheet != firstSheet && !pdf.newPage()) return Failed(path, "PDFを作成できません");
      // Saved and restored so that painter state set while drawing one sheet does not carry into
      // the next.
      painter.save();
      PainterDc dc(painter, pdf.resolution(), true);
      draw(dc, sheet);
      painter.restore();
    }
    if (!painter.end()) return Failed(path, "PDFを作成できません");
  }
  return Replace(path, buffer.data(), "PDF");
}

Expected<Done, OutputError> WritePng(const std::string& path, int dpi, int sheet, bool printing,
                                     const SheetDrawer& draw) {
  // Checked before the image is allocated: at 1200 dpi an A4 image is already about 9921 × 14031
  // pixels.
  if (dpi < 1 || dpi > 1200) return Failed(path, "--dpi は 1 から 1200 までです");
  EnsureGuiApplication();
  const QSize size = QPageSize(QPageSize::A4).sizePixels(dpi);
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) return Failed(path, "画像を作成できません");
  image.fill(Qt::white);
  // Dots per metre, rounded: 300 dpi gives 11811.
  const int dotsPerMeter = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  {
    // The painter's scope ends before the image is encoded, so all drawing is finished by then.
    QPainter painter(&image);
    PainterDc dc(painter, dpi, printing);
    draw(dc, sheet);
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) {
    return Failed(path, "PNGを作成できません — " + writer.errorString().toStdString());
  }
  return Replace(path, buffer.data(), "PNG");
}

}  // namespace ktr
