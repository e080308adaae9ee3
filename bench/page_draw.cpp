// Drawing one page through ReportView (scores recomputed as on every paint)
// onto the device contexts without a device, and the paragraph flow the
// advice pages lean on.
#include <benchmark/benchmark.h>

#include "data/document_file.h"
#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "report/paragraph.h"
#include "view/report_view.h"

namespace ktr {
namespace {

// One of the example companies, so the recompute works on real figures.
CInputData SampleRecord() {
  auto loaded = LoadDocument(KTR_SOURCE_DIR "/examples/aoba-kougyou.ktr", FileLayout::Current);
  if (loaded) return *loaded;
  CInputData r;
  r.companyName = Sjis("見本建設株式会社");
  r.nameEntered = r.socialEntered = r.financeEntered = 1;
  for (int slot : {0, 2, 5, 9, 10}) r.workTypeEntered[static_cast<std::size_t>(slot)] = 1;
  return r;
}

template <class Device>
void BM_Page(benchmark::State& state) {
  const CInputData record = SampleRecord();
  ReportView view;
  view.SetRecord(&record);
  view.SelectPage(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Device dc(true);
    view.OnDraw(dc, 1);
    benchmark::DoNotOptimize(dc.charCellWidth);
  }
}
BENCHMARK(BM_Page<RecordingDc>)->Arg(kPageTable1)->Arg(kPageEquityAdvice)->Arg(18);
BENCHMARK(BM_Page<NullDc>)->Arg(kPageTable1)->Arg(kPageEquityAdvice)->Arg(18);

// The Reiwa forms: the longer table page, and page ２, which lays all its
// blocks out over the sheets before it draws those of one.
void BM_ReiwaPage(benchmark::State& state) {
  auto loaded = LoadDocument(KTR_SOURCE_DIR "/examples/wakakusa-kaitai.ktr", FileLayout::Current);
  if (!loaded) {
    state.SkipWithError("no example");
    return;
  }
  ReportView view;
  view.SetRecord(&*loaded);
  view.SelectPage(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RecordingDc dc(true);
    view.OnDraw(dc, 1);
    benchmark::DoNotOptimize(dc.charCellWidth);
  }
}
BENCHMARK(BM_ReiwaPage)->Arg(kPageTable1)->Arg(kPageSocialAdvice);

void BM_ParagraphFlow(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 20; ++i)
    text += Sjis("自己資本は、経営状況評点Ｙにおきまして、財務健全性の指標に使用されています。");
  for (auto _ : state) {
    NullDc dc;
    TextFrame frame;
    frame.paragraphX = frame.paragraphLineStartX = 1000;
    frame.paragraphY = -1000;
    PutParagraph(dc, frame, text, 240, 240, 360, 120);
    benchmark::DoNotOptimize(frame.paragraphY);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParagraphFlow);

}  // namespace
}  // namespace ktr
