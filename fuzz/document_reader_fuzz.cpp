// Any byte stream either reads into a record that writes back and reads again
// as the same record, extension block included, or fails with an error that
// names a field; it never crashes.
#include <cstdint>
#include <cstdlib>

#include "data/document_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (auto layout : {ktr::FileLayout::Current, ktr::FileLayout::Previous}) {
    auto record = ktr::ReadRecord(data, size, layout);
    if (!record) {
      if (record.error().field.empty()) std::abort();
      continue;
    }
    auto bytes = ktr::WriteRecord(*record);
    auto again = ktr::ReadRecord(bytes.data(), bytes.size(), ktr::FileLayout::Current);
    if (!again || !(*again == *record)) std::abort();
    // What this build writes, it writes again unchanged.
    if (ktr::WriteRecord(*again) != bytes) std::abort();
  }
  return 0;
}
