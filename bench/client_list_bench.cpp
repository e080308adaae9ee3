// 顧客一覧 of a folder of 1,000 documents: every file read and scored, as
// the window lists it when the folder is chosen (goal: under 1 s), and the
// refresh that finds nothing changed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/client_list_model.h"

namespace {

constexpr int kDocuments = 1000;

// The five examples copied round, each under its own name; made once.
const QString& Folder() {
  static const QString folder = [] {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "ktr-client-list-bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<fs::path> examples;
    for (const auto& e : fs::directory_iterator(fs::path(KTR_SOURCE_DIR) / "examples")) {
      if (e.path().extension() == ".ktr") examples.push_back(e.path());
    }
    std::sort(examples.begin(), examples.end());
    for (int i = 0; i < kDocuments; ++i) {
      const fs::path& from = examples[static_cast<std::size_t>(i) % examples.size()];
      fs::copy_file(from, dir / ("client-" + std::to_string(i) + ".ktr"));
    }
    return QString::fromStdString(dir.string());
  }();
  return folder;
}

void BM_ListFolderOf1000Documents(benchmark::State& state) {
  const QString& folder = Folder();
  for (auto _ : state) {
    ktr::ClientListModel model;
    model.SetFolder(folder);
    benchmark::DoNotOptimize(model.rowCount());
    if (model.rowCount() != kDocuments) state.SkipWithError("not every document listed");
  }
}
BENCHMARK(BM_ListFolderOf1000Documents)->Unit(benchmark::kMillisecond);

void BM_RefreshUnchangedFolder(benchmark::State& state) {
  ktr::ClientListModel model;
  model.SetFolder(Folder());
  for (auto _ : state) {
    const auto changes = model.Refresh();
    benchmark::DoNotOptimize(changes);
  }
}
BENCHMARK(BM_RefreshUnchangedFolder)->Unit(benchmark::kMillisecond);

}  // namespace
