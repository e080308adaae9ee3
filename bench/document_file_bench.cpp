// Load and save of a fully filled record: every text as long as an entry box
// would make it, every work-type slot entered; and the same record with an
// extension block in which every item is filled.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/document_file.h"
#include "data/extension_items.h"
#include "data/number_text.h"
#include "platform/cp932.h"

namespace {

// Visitor for the field walkers. Each text field gets a different number formatted by CProStr, and
// each integer field gets 1; the name and width arguments are ignored.
class FullFiller {
 public:
  void Text(const char*, std::string& s, int) {
    ktr::CProStr p;
    // n_ counts up before use, so the first text is -1234567890 + 7919 = -1234559971, the next is
    // 7919 higher, and no two fields hold the same text.
    p.FormatInt(-1234567890 + 7919 * ++n_);
    s = p.text;
  }
  void Int(const char*, std::int32_t& v, int) { v = 1; }
  // The extension's composite items.
  void Text(const char* name, std::string& s) { Text(name, s, -1); }
  void Int(const char* name, std::int32_t& v) { Int(name, v, -1); }

 private:
  // Each FullFiller starts again from 0, so a second filler repeats the first one's sequence of
  // texts.
  int n_ = 0;
};

ktr::CInputData FullRecord() {
  ktr::CInputData r;
  FullFiller f;
  // The walk fills every field that the Current layout writes. The company name set after it
  // replaces whatever text the walk gave that field.
  ktr::WalkRecordFields(f, r, ktr::FileLayout::Current);
  r.companyName = ktr::Sjis("株式会社　山吹総合建設工業ホールディングス");
  return r;
}

ktr::CInputData FullRecordWithBlock() {
  // Starts from the full record, so the block versions time the same 2008 fields plus the
  // extension.
  ktr::CInputData r = FullRecord();
  auto& e = r.extension;
  // A fresh filler, so the extension's texts repeat the values the record's fields began with.
  FullFiller f;
  e.ruleSet = ktr::RuleSetId::Reiwa8;
  // Dates are plain YYYYMMDD integers.
  e.baseDate = 20260331;
  e.applicationDate = 20260715;
  for (auto& s : e.staffAssistant) f.Text("staffAssistant", s);
  ktr::WalkDemolitionFields(f, e.demolition);
  e.insuranceSplit = e.healthInsurance = e.pensionInsurance = 1;
  for (auto* s : {&e.technicalStaffCount, &e.youngStaffCount, &e.newYoungStaffCount,
                  &e.knowledgePoints, &e.machineCount}) {
    f.Text("count", *s);
  }
  e.workLifeBalance = ktr::WorkLifeBalance::PlatinumKurumin;
  e.ccus = ktr::CcusMeasure::AllConstructionWorks;
  e.selfDeclaration = ktr::SelfDeclaration::AsPrime;
  e.declarationDate = 20260701;
  e.rehabilitation = e.iso9001 = e.iso14001 = e.ecoAction21 = 1;
  // Twelve loans, each filled through its own walker.
  e.capitalLoans.resize(12);
  for (auto& loan : e.capitalLoans) ktr::WalkCapitalLoanFields(f, loan);
  // Two unknown items with raw payloads of 64 and 4 bytes, which the writer must carry through
  // unchanged.
  e.unknownItems = {{0x7F00, std::vector<std::uint8_t>(64, 0xA5)}, {0x7F01, {1, 2, 3, 4}}};
  return r;
}

void BM_WriteRecord(benchmark::State& state) {
  // Built outside the loop, so only WriteRecord is timed.
  const auto record = FullRecord();
  for (auto _ : state) benchmark::DoNotOptimize(ktr::WriteRecord(record));
}
BENCHMARK(BM_WriteRecord);

void BM_ReadRecord(benchmark::State& state) {
  // Written once. The loop times only parsing, and the bytes counter records the input size for
  // each run.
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
  // Removed only after all iterations.
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadDocument);

// Dominated by fsync: the durable, atomic replacement of the file.
void BM_SaveDocument(benchmark::State& state) {
  const auto path = (std::filesystem::temp_directory_path() / "ktr-bench-save.ktr").string();
  const auto record = FullRecord();
  // Each iteration replaces the same file at path.
  for (auto _ : state) benchmark::DoNotOptimize(ktr::SaveDocument(path, record));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMicrosecond);

void BM_WriteRecordWithBlock(benchmark::State& state) {
  const auto record = FullRecordWithBlock();
  for (auto _ : state) benchmark::DoNotOptimize(ktr::WriteRecord(record));
}
BENCHMARK(BM_WriteRecordWithBlock);

void BM_ReadRecordWithBlock(benchmark::State& state) {
  // The bytes counter shows how much the extension block adds to the size of the plain record.
  const auto bytes = ktr::WriteRecord(FullRecordWithBlock());
  state.counters["bytes"] = static_cast<double>(bytes.size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(ktr::ReadRecord(bytes.data(), bytes.size(), ktr::FileLayout::Current));
  }
}
BENCHMARK(BM_ReadRecordWithBlock);

void BM_LoadDocumentWithBlock(benchmark::State& state) {
  const auto path = (std::filesystem::temp_directory_path() / "ktr-bench-load-block.ktr").string();
  (void)ktr::SaveDocument(path, FullRecordWithBlock());
  for (auto _ : state) benchmark::DoNotOptimize(ktr::LoadDocument(path, ktr::FileLayout::Current));
  std::filesystem::remove(path);
}
BENCHMARK(BM_LoadDocumentWithBlock);

void BM_SaveDocumentWithBlock(benchmark::State& state) {
  const auto path = (std::filesystem::temp_directory_path() / "ktr-bench-save-block.ktr").string();
  const auto record = FullRecordWithBlock();
  for (auto _ : state) benchmark::DoNotOptimize(ktr::SaveDocument(path, record));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveDocumentWithBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
