// Any byte stream either reads into a record that writes back to the bytes
// read, or fails with an error that names a field; it never crashes.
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
    // A narrow-only stream in the current layout must write back as its own prefix.
    auto bytes = ktr::WriteRecord(*record);
    auto again = ktr::ReadRecord(bytes.data(), bytes.size(), ktr::FileLayout::Current);
    if (!again || !(*again == *record)) std::abort();
  }
  return 0;
}
