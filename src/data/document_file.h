// The document file: one assessment record as a byte stream of
// little-endian integers and length-prefixed CP932 texts, no header, then
// the extension block when the record holds anything beyond the 2008 layout
// (see extension_items.h).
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
    // Of the extension block after the record:
    UnknownVersion,   // a block version this build cannot read
    BadItemLength,    // an item's length does not fit what the item holds
    ValueOutOfRange,  // a stored choice outside its values
    RepeatedItem,     // an item that may appear once appears again
    // Judged by LoadDocument from the whole file:
    Empty,         // a file of no bytes
    NotADocument,  // texts that no entry dialog can hold: another program's file
    PreviousLayoutFile,  // read cleanly only in the previous layout (旧バージョンデータを開く)
    CurrentLayoutFile,  // read cleanly only in the current layout (開く)
  };
  Kind kind;
  std::string path;        // empty for in-memory streams
  std::string field;       // the field being read, for damaged files
  int slot = -1;           // its work-type slot, for per-work-type fields
  std::size_t offset = 0;  // byte offset where the field starts
  std::string detail;      // system message or extra facts (UTF-8)

  // One Japanese sentence (UTF-8) in the user's words: what is wrong, the
  // item by its label on the entry dialogs, no path.
  std::string Problem() const;
  // The field, its byte offset and the system's detail, for whoever digs
  // deeper; empty when there is nothing beyond Problem().
  std::string Technical() const;
  // One line: the path, Problem() and, in parentheses, Technical().
  std::string Describe() const;
};

// A record whose extension is empty writes exactly the 2008 bytes.
std::vector<std::uint8_t> WriteRecord(const CInputData& record);

// Reads a whole record and its extension block; on any error the result holds
// no record at all. Bytes after the record that do not start an extension
// block are ignored, as they always were.
Expected<CInputData, FileError> ReadRecord(const std::uint8_t* data, std::size_t size,
                                           FileLayout layout);

// Reads a document file. Beyond ReadRecord it tells apart what the user
// can act on: an empty file, another program's file (a record whose texts
// hold control characters, which no entry dialog can type) and a file of
// the other layout, which reads cleanly when taken the other way.
Expected<CInputData, FileError> LoadDocument(const std::string& path, FileLayout layout);

// Replaces the file atomically and durably (ReplaceFile of
// platform/file_replace.h): through a symbolic link the linked file is
// replaced; on failure the previous file is left as it was.
Expected<Done, FileError> SaveDocument(const std::string& path, const CInputData& record);

// Same replacement for any bytes (used by the save above and by exporters).
Expected<Done, FileError> WriteFileAtomically(const std::string& path,
                                              const std::vector<std::uint8_t>& bytes);

}  // namespace ktr
