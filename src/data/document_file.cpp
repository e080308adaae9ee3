#include "data/document_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "data/extension_block.h"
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

class LoadingArchive {
 public:
  LoadingArchive(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool failed() const { return failed_; }
  const FileError& error() const { return error_; }
  std::size_t position() const { return pos_; }

  void Int(const char* name, std::int32_t& v, int slot) {
    if (failed_) return;
    fieldStart_ = pos_;
    std::uint32_t u = 0;
    if (!ReadLittleEndian(name, slot, 4, u)) return;
    v = static_cast<std::int32_t>(u);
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
    if (!wide) {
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
};

std::string SystemMessage(int err) { return std::strerror(err); }

}  // namespace

std::string FileError::Describe() const {
  std::string where = path.empty() ? std::string() : path + ": ";
  std::string fieldName = field;
  if (slot >= 0) fieldName += "[" + std::to_string(slot) + "]";
  std::string at = "項目 " + fieldName + " (" + std::to_string(offset) + "バイト目)";
  std::string extra = detail.empty() ? std::string() : " — " + detail;
  switch (kind) {
    case Kind::CannotOpen:
      return where + "ファイルを開けません" + extra;
    case Kind::TooLarge:
      return where + "このファイルは経営事項審査のデータではありません(大きすぎます)" + extra;
    case Kind::Truncated:
      return where + "ファイルが壊れています: " + at + "の途中でファイルが終わっています";
    case Kind::LengthTooLong:
      return where + "ファイルが壊れています: " + at + "の長さがファイルの残りを超えています" +
             extra;
    case Kind::BadWideText:
      return where + "ファイルが壊れています: " + at + "の文字列を変換できません" + extra;
    case Kind::CannotWrite:
      return where + "ファイルを保存できません" + extra;
    case Kind::UnknownVersion:
      return where + "このプログラムでは読めない版の拡張データです: " + at + extra;
    case Kind::BadItemLength:
      return where + "ファイルが壊れています: " + at + "の長さが正しくありません" + extra;
    case Kind::ValueOutOfRange:
      return where + "ファイルが壊れています: " + at + "の値が範囲外です" + extra;
    case Kind::RepeatedItem:
      return where + "ファイルが壊れています: " + at + "が二度現れます" + extra;
  }
  return where;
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
  CInputData record;
  LoadingArchive ar(data, size);
  WalkRecordFields(ar, record, layout);
  if (ar.failed()) return MakeUnexpected(ar.error());
  auto block = ReadExtensionBlock(data, size, ar.position(), record.extension);
  if (!block) return MakeUnexpected(block.error());
  return record;
}

Expected<CInputData, FileError> LoadDocument(const std::string& path, FileLayout layout) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec)
    return MakeUnexpected(FileError{FileError::Kind::CannotOpen, path, {}, -1, 0, ec.message()});
  if (size > kMaxDocumentSize) {
    return MakeUnexpected(FileError{FileError::Kind::TooLarge, path, {}, -1, 0, {}});
  }
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return MakeUnexpected(
        FileError{FileError::Kind::CannotOpen, path, {}, -1, 0, SystemMessage(errno)});
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    return MakeUnexpected(
        FileError{FileError::Kind::CannotOpen, path, {}, -1, 0, "読み込みに失敗しました"});
  }
  auto record = ReadRecord(bytes.data(), bytes.size(), layout);
  if (!record) {
    FileError e = record.error();
    e.path = path;
    return MakeUnexpected(std::move(e));
  }
  return record;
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
