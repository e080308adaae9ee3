#include "data/document_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/extension_block.h"
#include "data/field_labels.h"
#include "platform/cp932.h"
#include "platform/file_replace.h"

namespace ktr {
namespace {

// A record of every field at its longest form a user could type is a few
// kilobytes; anything past this is not a document of ours.
constexpr std::uintmax_t kMaxDocumentSize = 64u << 20;

class StoringArchive {
 public:
  std::vector<std::uint8_t> bytes;

  void Int(const char*, std::int32_t v, int) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  }

  void Text(const char*, const std::string& s, int) {
    const std::size_t n = s.size();
    if (n < 0xFF) {
      bytes.push_back(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
      bytes.push_back(0xFF);
      PutWord(static_cast<std::uint16_t>(n));
    } else {
      bytes.push_back(0xFF);
      PutWord(0xFFFF);
      const auto u = static_cast<std::uint32_t>(n);
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    bytes.insert(bytes.end(), s.begin(), s.end());
  }

 private:
  void PutWord(std::uint16_t w) {
    bytes.push_back(static_cast<std::uint8_t>(w));
    bytes.push_back(static_cast<std::uint8_t>(w >> 8));
  }
};

// The entry boxes hold one line, but a text may still carry a control byte
// that was pasted or written by a script (a tab, a line break, the 0x7F an
// old edit box types for Ctrl+Backspace).
bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && b != '\t') || b == 0x7F) return true;
  }
  return false;
}

// Control bytes through this many texts are a text file's or a picture's
// lines, never a record's: fewer may be a user's odd paste, and such a
// document must still open.
constexpr int kForeignControlTexts = 3;

class LoadingArchive {
 public:
  LoadingArchive(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool failed() const { return failed_; }
  const FileError& error() const { return error_; }
  std::size_t position() const { return pos_; }
  // Whether what was read could come from the entry dialogs: at least one
  // whole field, and control bytes in no more than a stray text or two.
  // A file that did not read whole gets no such allowance: nothing of it
  // opens anyway.
  bool readLikeARecord(bool whole) const {
    const int allowed = whole ? kForeignControlTexts - 1 : 0;
    return fieldsRead_ > 0 && textsWithControl_ <= allowed;
  }

  void Int(const char* name, std::int32_t& v, int slot) {
    if (failed_) return;
    fieldStart_ = pos_;
    std::uint32_t u = 0;
    if (!ReadLittleEndian(name, slot, 4, u)) return;
    v = static_cast<std::int32_t>(u);
    ++fieldsRead_;
  }

  void Text(const char* name, std::string& s, int slot) {
    if (failed_) return;
    fieldStart_ = pos_;
    bool wide = false;
    std::uint32_t length = 0;
    if (!ReadLength(name, slot, length, &wide)) return;
    if (wide && !ReadLength(name, slot, length, nullptr)) return;
    const std::uint64_t bytes = wide ? 2ull * length : length;
    if (bytes > size_ - pos_) {
      Fail(FileError::Kind::LengthTooLong, name, slot,
           std::to_string(bytes) + "バイトの文字列に対し残りは" + std::to_string(size_ - pos_) +
               "バイト");
      return;
    }
    std::string_view raw(reinterpret_cast<const char*>(data_ + pos_), bytes);
    pos_ += bytes;
    ++fieldsRead_;
    if (!wide) {
      if (HasControlCharacter(raw)) ++textsWithControl_;
      s.assign(raw);
      return;
    }
    auto narrow = Utf16LeToCp932(raw);
    if (!narrow) {
      Fail(FileError::Kind::BadWideText, name, slot, narrow.error().Describe());
      return;
    }
    s = std::move(*narrow);
  }

 private:
  // The length prefix: one byte below 0xFF; else 0xFF and a word below 0xFFFE;
  // else 0xFF 0xFFFF and a double word. Where a wide text may begin, the word
  // 0xFFFE announces it and its own prefix follows.
  bool ReadLength(const char* name, int slot, std::uint32_t& length, bool* wideMarker) {
    std::uint32_t b = 0;
    if (!ReadLittleEndian(name, slot, 1, b)) return false;
    if (b < 0xFF) {
      length = b;
      return true;
    }
    std::uint32_t w = 0;
    if (!ReadLittleEndian(name, slot, 2, w)) return false;
    if (w == 0xFFFE && wideMarker) {
      *wideMarker = true;
      return true;
    }
    if (w < 0xFFFF) {
      length = w;
      return true;
    }
    return ReadLittleEndian(name, slot, 4, length);
  }

  bool ReadLittleEndian(const char* name, int slot, int count, std::uint32_t& out) {
    if (size_ - pos_ < static_cast<std::size_t>(count)) {
      Fail(FileError::Kind::Truncated, name, slot, {});
      return false;
    }
    out = 0;
    for (int i = 0; i < count; ++i) out |= std::uint32_t{data_[pos_ + i]} << (8 * i);
    pos_ += static_cast<std::size_t>(count);
    return true;
  }

  void Fail(FileError::Kind kind, const char* name, int slot, std::string detail) {
    failed_ = true;
    error_ = FileError{kind, {}, name, slot, fieldStart_, std::move(detail)};
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::size_t fieldStart_ = 0;
  bool failed_ = false;
  FileError error_{};
  int fieldsRead_ = 0;
  int textsWithControl_ = 0;
};

// The system's reason in the user's words where there are plain ones.
std::string ReadFailureReason(int err) {
  switch (err) {
    case ENOENT:
      return "ファイルが見つかりません";
    case EACCES:
    case EPERM:
      return "ファイルを読む権限がありません";
    case EISDIR:
      return "フォルダーはデータファイルとして開けません";
    default:
      return std::strerror(err);
  }
}

struct Reading {
  Expected<CInputData, FileError> record;
  bool likeARecord;  // everything read could have come from the entry dialogs
};

Reading ReadAndJudge(const std::uint8_t* data, std::size_t size, FileLayout layout) {
  CInputData record;
  LoadingArchive ar(data, size);
  WalkRecordFields(ar, record, layout);
  if (ar.failed()) return {MakeUnexpected(ar.error()), ar.readLikeARecord(false)};
  auto block = ReadExtensionBlock(data, size, ar.position(), record.extension);
  if (!block) return {MakeUnexpected(block.error()), ar.readLikeARecord(false)};
  return {std::move(record), ar.readLikeARecord(true)};
}

// Why a file did not read as expected, in the terms of what the user can do.
FileError Judge(const std::vector<std::uint8_t>& bytes, FileLayout layout, Reading reading) {
  const FileLayout other =
      layout == FileLayout::Current ? FileLayout::Previous : FileLayout::Current;
  const Reading otherWay = ReadAndJudge(bytes.data(), bytes.size(), other);
  FileError error = reading.record ? FileError{FileError::Kind::NotADocument, {}, {}, -1, 0, {}}
                                   : reading.record.error();
  if (otherWay.record && otherWay.likeARecord) {
    error.kind = layout == FileLayout::Current ? FileError::Kind::PreviousLayoutFile
                                               : FileError::Kind::CurrentLayoutFile;
  } else if (!reading.likeARecord) {
    error.kind = FileError::Kind::NotADocument;
  }
  return error;
}

}  // namespace

std::string FileError::Problem() const {
  const std::string item = field.empty() ? std::string() : "「" + FieldLabel(field, slot) + "」";
  switch (kind) {
    case Kind::CannotOpen:
      return "ファイルを開けません（" + detail + "）。";
    case Kind::TooLarge:
    case Kind::NotADocument:
      return "経営事項審査のデータファイルではありません。";
    case Kind::Empty:
      return "ファイルが空で、経営事項審査のデータがありません。";
    case Kind::Truncated:
    case Kind::LengthTooLong:
      return "ファイルが途中で切れています（" + item + "から先がありません）。";
    case Kind::BadWideText:
      return "ファイルが壊れています（" + item + "の文字を読めません）。";
    case Kind::CannotWrite:
      return "ファイルを保存できません（" + detail + "）。";
    case Kind::UnknownVersion:
      return "このプログラムより新しい版で保存されたデータのため、開けません。";
    case Kind::BadItemLength:
    case Kind::ValueOutOfRange:
    case Kind::RepeatedItem:
      return "ファイルが壊れています（" + item + "のデータが正しくありません）。";
    case Kind::PreviousLayoutFile:
      return "旧バージョンのデータファイルです。「旧バージョンデータを開く」で開いてください。";
    case Kind::CurrentLayoutFile:
      return "旧バージョンのデータではありません。「開く」で開いてください。";
  }
  return {};
}

std::string FileError::Technical() const {
  std::string text;
  if (!field.empty()) {
    text = "項目 " + field;
    if (slot >= 0) text += "[" + std::to_string(slot) + "]";
    text += "、" + std::to_string(offset) + "バイト目";
  }
  // The system's reason is already in the sentence for these.
  const bool detailShown = kind == Kind::CannotOpen || kind == Kind::CannotWrite;
  if (!detail.empty() && !detailShown) text += (text.empty() ? "" : "、") + detail;
  return text;
}

std::string FileError::Describe() const {
  std::string line = (path.empty() ? std::string() : path + ": ") + Problem();
  const std::string technical = Technical();
  if (!technical.empty()) line += " (" + technical + ")";
  return line;
}

std::vector<std::uint8_t> WriteRecord(const CInputData& record) {
  StoringArchive ar;
  ar.bytes.reserve(2048);
  WalkRecordFields(ar, record, FileLayout::Current);
  if (record.extension != RecordExtension{}) AppendExtensionBlock(ar.bytes, record.extension);
  return std::move(ar.bytes);
}

Expected<CInputData, FileError> ReadRecord(const std::uint8_t* data, std::size_t size,
                                           FileLayout layout) {
  return ReadAndJudge(data, size, layout).record;
}

Expected<CInputData, FileError> LoadDocument(const std::string& path, FileLayout layout) {
  auto fail = [&](FileError error) {
    error.path = path;
    return MakeUnexpected(std::move(error));
  };
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return fail({FileError::Kind::CannotOpen, {}, {}, -1, 0, ReadFailureReason(ec.value())});
  if (size > kMaxDocumentSize) return fail({FileError::Kind::TooLarge, {}, {}, -1, 0, {}});
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail({FileError::Kind::CannotOpen, {}, {}, -1, 0, ReadFailureReason(errno)});
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    return fail({FileError::Kind::CannotOpen, {}, {}, -1, 0, "読み込みに失敗しました"});
  }
  if (bytes.empty()) return fail({FileError::Kind::Empty, {}, {}, -1, 0, {}});
  Reading reading = ReadAndJudge(bytes.data(), bytes.size(), layout);
  if (reading.record && reading.likeARecord) return std::move(*reading.record);
  return fail(Judge(bytes, layout, std::move(reading)));
}

Expected<Done, FileError> WriteFileAtomically(const std::string& path,
                                              const std::vector<std::uint8_t>& bytes) {
  auto replaced = ReplaceFile(path, bytes);
  if (!replaced) {
    return MakeUnexpected(
        FileError{FileError::Kind::CannotWrite, path, {}, -1, 0, replaced.error().Describe()});
  }
  return Done{};
}

Expected<Done, FileError> SaveDocument(const std::string& path, const CInputData& record) {
  return WriteFileAtomically(path, WriteRecord(record));
}

}  // namespace ktr
