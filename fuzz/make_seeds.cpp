// Writes seed inputs for the document-reader fuzzer: each sample document
// once more with an extension block that holds every item, so that the
// fuzzer starts inside the block reader as well as the 2008 record.
//
//   fuzz_seeds OUTPUT_DIR SAMPLE.ktr...
#include <cstdio>
#include <filesystem>

#include "data/document_file.h"
#include "data/record_test_support.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: fuzz_seeds OUTPUT_DIR SAMPLE.ktr...\n");
    return 2;
  }
  const std::filesystem::path out(argv[1]);
  for (int i = 2; i < argc; ++i) {
    auto record = ktr::LoadDocument(argv[i], ktr::FileLayout::Current);
    if (!record) {
      std::fprintf(stderr, "%s\n", record.error().Describe().c_str());
      return 2;
    }
    record->extension = ktr::test::FullExtension();
    const auto target = out / (std::filesystem::path(argv[i]).stem().string() + "-extension.ktr");
    if (auto saved = ktr::SaveDocument(target.string(), *record); !saved) {
      std::fprintf(stderr, "%s\n", saved.error().Describe().c_str());
      return 2;
    }
  }
  return 0;
}
