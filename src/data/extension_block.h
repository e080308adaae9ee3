// The extension block of the document file: what the record holds beyond
// the 2008 layout (layout in extension_items.h).
#pragma once

#include <cstdint>
#include <vector>

#include "data/document_file.h"
#include "data/record_extension.h"

namespace ktr {

// Appends the whole block, every known item and then the unknown ones. No
// unknown item carries a tag of the table: the reader and `ktr-report load`
// never make one.
void AppendExtensionBlock(std::vector<std::uint8_t>& bytes, const RecordExtension& extension);

// Reads the block that may start at `start` into `extension`. Bytes there
// that do not begin with the magic are no block and are left alone. Offsets
// in an error count from `data`. On error `extension` is unchanged.
Expected<Done, FileError> ReadExtensionBlock(const std::uint8_t* data, std::size_t size,
                                             std::size_t start, RecordExtension& extension);

}  // namespace ktr
