// One repaint of a 表 page in a 1920 × 1080 window at 96 dpi: the page
// window's paint routine into an image. Goal: under 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/page_host.h"
#include "data/document_file.h"

namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "repaint_bench";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

void BM_RepaintTablePage(benchmark::State& state) {
  App();
  auto record =
      ktr::LoadDocument(KTR_SOURCE_DIR "/examples/yamabuki-kensetsu.ktr", ktr::FileLayout::Current);
  if (!record) {
    state.SkipWithError("sample document missing");
    return;
  }
  ktr::PageHost pages;
  pages.SetRecord(&*record);
  pages.SelectPage(1);  // 表1
  QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    pages.Paint(painter, 96, /*printing=*/false);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_RepaintTablePage)->Unit(benchmark::kMillisecond);

}  // namespace
