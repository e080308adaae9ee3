// Load and save of a fully filled record: every text as long as an entry box
// would make it, every work-type slot entered.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/document_file.h"
#include "data/number_text.h"
#include "platform/cp932.h"

namespace {

class FullFiller {
 public:
  void Text(const char*, std::string& s, int) {
    ktr::CProStr p;
    p.FormatInt(-1234567890 + 7919 * ++n_);
    s = p.text;
  }
  void Int(const char*, std::int32_t& v, int) { v = 1; }

 private:
  int n_ = 0;
};

ktr::CInputData FullRecord() {
  ktr::CInputData r;
  FullFiller f;
  ktr::WalkRecordFields(f, r, ktr::FileLayout::Current);
  r.companyName = ktr::Sjis("株式会社　山吹総合建設工業ホールディングス");
  return r;
}

void BM_WriteRecord(benchmark::State& state) {
  const auto record = FullRecord();
  for (auto _ : state) benchmark::DoNotOptimize(ktr::WriteRecord(record));
}
BENCHMARK(BM_WriteRecord);

void BM_ReadRecord(benchmark::State& state) {
  const auto bytes = ktr::WriteRecord(FullRecord());
  state.counters["bytes"] = static_cast<double>(bytes.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(ktr::ReadRecord(bytes.data(), bytes.size(), ktr::FileLayout::Current));
  }
}
BENCHMARK(BM_ReadRecord);

void BM_LoadDocument(benchmark::State& state) {
  const auto path = (std::filesystem::temp_directory_path() / "ktr-bench-load.ktr").string();
  (void)ktr::SaveDocument(path, FullRecord());
  for (auto _ : state) benchmark::DoNotOptimize(ktr::LoadDocument(path, ktr::FileLayout::Current));
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadDocument);

// Dominated by fsync: the durable, atomic replacement of the file.
void BM_SaveDocument(benchmark::State& state) {
  const auto path = (std::filesystem::temp_directory_path() / "ktr-bench-save.ktr").string();
  const auto record = FullRecord();
  for (auto _ : state) benchmark::DoNotOptimize(ktr::SaveDocument(path, record));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
