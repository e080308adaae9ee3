// The document file: one assessment record as a byte stream of
// little-endian integers and length-prefixed CP932 texts, no header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/input_data.h"
#include "data/record_fields.h"
#include "platform/expected.h"

namespace ktr {

struct FileError {
  enum class Kind {
    CannotOpen,     // the file cannot be opened or read
    TooLarge,       // far larger than any record can be
    Truncated,      // the stream ends inside a field
    LengthTooLong,  // a text's length prefix claims more bytes than are left
    BadWideText,    // a wide text that has no CP932 form
    CannotWrite,    // creating, writing, flushing or renaming failed
  };
  Kind kind;
  std::string path;        // empty for in-memory streams
  std::string field;       // the field being read, for damaged files
  int slot = -1;           // its work-type slot, for per-work-type fields
  std::size_t offset = 0;  // byte offset where the field starts
  std::string detail;      // system message or extra facts (UTF-8)

  // One line of Japanese (UTF-8) naming the file and the problem.
  std::string Describe() const;
};

std::vector<std::uint8_t> WriteRecord(const CInputData& record);

// Reads a whole record; on any error the result holds no record at all.
Expected<CInputData, FileError> ReadRecord(const std::uint8_t* data, std::size_t size,
                                           FileLayout layout);

Expected<CInputData, FileError> LoadDocument(const std::string& path, FileLayout layout);

// Replaces the file atomically: a temporary file in the same folder is
// written, flushed and renamed over the target. On failure the previous file
// is left as it was.
Expected<Done, FileError> SaveDocument(const std::string& path, const CInputData& record);

// Same replacement for any bytes (used by the save above and by exporters).
Expected<Done, FileError> WriteFileAtomically(const std::string& path,
                                              const std::vector<std::uint8_t>& bytes);

}  // namespace ktr
