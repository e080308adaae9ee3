/*
 * Writes the record extension as a tagged block and reads it back. The block holds the magic, a
 * 2-byte version and a 4-byte payload length, followed by items made of a 2-byte tag, a 4-byte
 * length and the payload. ItemEncoder and ItemDecoder are visitors that WalkExtensionItems and
 * VisitExtensionItem drive over the item table, with one overload per member type. The encoder
 * appends bytes and patches length words afterwards. The decoder reads within one item's byte
 * range and keeps only its first FileError. Reading fills a fresh RecordExtension, keeping unknown
 * tags' bytes, and copies it out only after every item has decoded.
 */
#include "data/extension_block.h"

#include <bitset>
#include <cstring>
#include <optional>
#include <type_traits>

#include "data/extension_items.h"

namespace ktr {
namespace {

// Least significant byte first: 0x1234 with count 2 appends 0x34, then 0x12.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t v, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The caller must have checked that count bytes (at most 4) are available at p.
std::uint32_t GetLittleEndian(const std::uint8_t* p, int count) {
  std::uint32_t v = 0;
  for (int i = 0; i < count; ++i) v |= std::uint32_t{p[i]} << (8 * i);
  return v;
}

// For example, "ruleSet" becomes "extension.ruleSet".
std::string FieldName(std::string_view itemName) { return "extension." + std::string(itemName); }

class ItemEncoder {
 public:
  explicit ItemEncoder(std::vector<std::uint8_t>& out) : out_(out) {}

  template <class T>
  void Item(const ExtensionItem& item, const T& value) {
    PutLittleEndian(out_, item.tag, 2);
    // An index rather than a pointer, because the Encode call below may reallocate out_.
    const std::size_t lengthAt = out_.size();
    PutLittleEndian(out_, 0, 4);
    Encode(value);
    // The payload size is everything written after the zero placeholder; it is then patched in
    // place.
    const auto length = static_cast<std::uint32_t>(out_.size() - lengthAt - 4);
    for (int i = 0; i < 4; ++i) out_[lengthAt + i] = static_cast<std::uint8_t>(length >> (8 * i));
  }

  // Fields inside a composite item.
  void Int(const char*, std::int32_t v) { PutLittleEndian(out_, static_cast<std::uint32_t>(v), 4); }
  // Composite fields carry their own length; a top-level text item (Encode below) does not, since
  // the item length bounds it.
  void Text(const char*, const std::string& s) {
    PutLittleEndian(out_, static_cast<std::uint32_t>(s.size()), 4);
    out_.insert(out_.end(), s.begin(), s.end());
  }

 private:
  void Encode(std::int32_t v) { Int(nullptr, v); }
  template <class E>
  requires std::is_enum_v<E>
  void Encode(E v) { Int(nullptr, static_cast<std::int32_t>(v)); }
  void Encode(const std::string& s) { out_.insert(out_.end(), s.begin(), s.end()); }
  // Each slot in order, each as length-prefixed text.
  void Encode(const PerWorkType<std::string>& texts) {
    for (const auto& s : texts) Text(nullptr, s);
  }
  // Passes itself as the visitor, so Int and Text receive field names, which the encoder ignores.
  void Encode(const DemolitionWorkType& d) { WalkDemolitionFields(*this, d); }
  void Encode(const std::vector<CapitalLoan>& loans) {
    PutLittleEndian(out_, static_cast<std::uint32_t>(loans.size()), 4);
    for (const auto& loan : loans) WalkCapitalLoanFields(*this, loan);
  }

  std::vector<std::uint8_t>& out_;
};

// Decodes the bytes [pos, end) of one known item; every byte must be used.
class ItemDecoder {
 public:
  ItemDecoder(const std::uint8_t* data, std::size_t pos, std::size_t end, std::size_t itemStart,
              std::string_view itemName)
      : data_(data), pos_(pos), end_(end), itemStart_(itemStart), itemName_(itemName) {}

  // Only the first failure is kept; later reads check it and stop.
  std::optional<FileError> error;

  void Item(const ExtensionItem&, std::int32_t& v) {
    // An int item must be exactly 4 bytes.
    if (FixedLength()) ReadInt({}, v);
  }

  template <class E>
  requires std::is_enum_v<E>
  void Item(const ExtensionItem&, E& v) {
    if (!FixedLength()) return;
    const std::size_t at = pos_;
    std::int32_t raw = 0;
    ReadInt({}, raw);
    // Rejects values outside 0 to LastValue: raw 5 against a last value of 3 fails and v keeps its
    // value.
    if (raw < 0 || raw > LastValue(E{})) {
      Fail(FileError::Kind::ValueOutOfRange, {}, at,
           "値 " + std::to_string(raw) + " (0〜" + std::to_string(LastValue(E{})) + ")");
      return;
    }
    v = static_cast<E>(raw);
  }

  void Item(const ExtensionItem&, std::string& s) {
    // A text item takes all of its bytes, with no length prefix.
    s.assign(reinterpret_cast<const char*>(data_ + pos_), end_ - pos_);
    pos_ = end_;
  }

  void Item(const ExtensionItem&, PerWorkType<std::string>& texts) {
    // Stops at the first error; ExpectEnd then does nothing.
    for (int k = 0; k < kWorkTypeCount && !error; ++k) ReadText({.slot = k}, texts[k]);
    ExpectEnd();
  }

  void Item(const ExtensionItem&, DemolitionWorkType& d) {
    // Loan index -1 keeps error names free of a "[n]" suffix.
    Fields fields{*this, -1};
    WalkDemolitionFields(fields, d);
    ExpectEnd();
  }

  void Item(const ExtensionItem&, std::vector<CapitalLoan>& loans) {
    const std::size_t at = pos_;
    std::int32_t count = 0;
    ReadInt({}, count);
    if (error) return;
    // Every loan takes at least its length word and its months.
    const auto wanted = static_cast<std::uint64_t>(static_cast<std::uint32_t>(count));
    // Each loan needs at least 8 bytes, so 3 loans with 20 bytes left fail because 20/8 is 2. The
    // check also bounds the vector's allocation by the item's size.
    if (wanted > (end_ - pos_) / 8) {
      Fail(FileError::Kind::BadItemLength, {}, at,
           std::to_string(wanted) + "件に対し残りは" + std::to_string(end_ - pos_) + "バイト");
      return;
    }
    // Decoded into a temporary so that loans is untouched on error.
    std::vector<CapitalLoan> read(static_cast<std::size_t>(wanted));
    for (std::size_t i = 0; i < read.size() && !error; ++i) {
      Fields fields{*this, static_cast<int>(i)};
      WalkCapitalLoanFields(fields, read[i]);
    }
    if (error) return;
    loans = std::move(read);
    ExpectEnd();
  }

 private:
  // The part of the item being read, to name it in an error.
  struct Part {
    int slot = -1;                // work-type slot of a per-work-type text
    int loan = -1;                // position in the list of capital loans
    const char* field = nullptr;  // field of a composite item
  };

  // The fields of a composite item (of one loan, for the capital loans).
  struct Fields {
    ItemDecoder& d;
    int loan;
    // Once an error is set, later fields are skipped and keep their values.
    void Int(const char* name, std::int32_t& v) {
      if (!d.error) d.ReadInt({.loan = loan, .field = name}, v);
    }
    void Text(const char* name, std::string& s) {
      if (!d.error) d.ReadText({.loan = loan, .field = name}, s);
    }
  };

  bool FixedLength() {
    if (end_ - pos_ == 4) return true;
    Fail(FileError::Kind::BadItemLength, {}, itemStart_,
         std::to_string(end_ - pos_) + "バイト(4バイトのはず)");
    return false;
  }

  void ReadInt(const Part& part, std::int32_t& v) {
    // pos_ never passes end_, so this subtraction cannot wrap.
    if (end_ - pos_ < 4) {
      Fail(FileError::Kind::BadItemLength, part, pos_, "項目の残りが4バイトに足りません");
      return;
    }
    v = static_cast<std::int32_t>(GetLittleEndian(data_ + pos_, 4));
    pos_ += 4;
  }

  void ReadText(const Part& part, std::string& s) {
    const std::size_t at = pos_;
    std::int32_t raw = 0;
    ReadInt(part, raw);
    if (error) return;
    // Compared as unsigned, so a negative word cannot pass as a short length.
    const auto length = static_cast<std::uint32_t>(raw);
    // The error offset points at the length word, not at the text.
    if (length > end_ - pos_) {
      Fail(FileError::Kind::BadItemLength, part, at,
           std::to_string(length) + "バイトの文字列に対し項目の残りは" +
               std::to_string(end_ - pos_) + "バイト");
      return;
    }
    s.assign(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
  }

  void ExpectEnd() {
    // Trailing bytes after the known fields fail the item, for example a demolition payload with 3
    // extra bytes.
    if (error || pos_ == end_) return;
    Fail(FileError::Kind::BadItemLength, {}, itemStart_,
         std::to_string(end_ - pos_) + "バイト余ります");
  }

  void Fail(FileError::Kind kind, const Part& part, std::size_t offset, std::string detail) {
    if (error) return;
    std::string field = FieldName(itemName_);
    if (part.loan >= 0) field += "[" + std::to_string(part.loan) + "]";
    if (part.field) field += std::string(".") + part.field;
    // For example, "extension.capitalLoans[2].amount", with the slot kept separately.
    error = FileError{kind, {}, std::move(field), part.slot, offset, std::move(detail)};
  }

  const std::uint8_t* data_;
  std::size_t pos_;
  std::size_t end_;
  std::size_t itemStart_;
  std::string_view itemName_;
};

// Block-level errors name no work-type slot.
FileError BlockError(FileError::Kind kind, std::string field, std::size_t offset,
                     std::string detail = {}) {
  return FileError{kind, {}, std::move(field), -1, offset, std::move(detail)};
}

}  // namespace

void AppendExtensionBlock(std::vector<std::uint8_t>& bytes, const RecordExtension& extension) {
  bytes.insert(bytes.end(), kExtensionMagic.begin(), kExtensionMagic.end());
  PutLittleEndian(bytes, kExtensionVersion, 2);
  const std::size_t lengthAt = bytes.size();
  PutLittleEndian(bytes, 0, 4);
  ItemEncoder encoder(bytes);
  WalkExtensionItems(encoder, extension);
  // Unknown items follow the known ones, in the order they were read.
  for (const auto& unknown : extension.unknownItems) {
    PutLittleEndian(bytes, unknown.tag, 2);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(unknown.bytes.size()), 4);
    bytes.insert(bytes.end(), unknown.bytes.begin(), unknown.bytes.end());
  }
  // Covers every item after the length word.
  const auto length = static_cast<std::uint32_t>(bytes.size() - lengthAt - 4);
  for (int i = 0; i < 4; ++i) bytes[lengthAt + i] = static_cast<std::uint8_t>(length >> (8 * i));
}

Expected<Done, FileError> ReadExtensionBlock(const std::uint8_t* data, std::size_t size,
                                             std::size_t start, RecordExtension& extension) {
  // Requires start <= size. A short tail or a different magic returns Done without touching
  // extension, so a file without a block reads as before.
  if (size - start < kExtensionMagic.size() ||
      std::memcmp(data + start, kExtensionMagic.data(), kExtensionMagic.size()) != 0) {
    return Done{};
  }
  std::size_t pos = start + kExtensionMagic.size();
  if (size - pos < 2) {
    return MakeUnexpected(BlockError(FileError::Kind::Truncated, "extension.version", pos));
  }
  const std::uint32_t version = GetLittleEndian(data + pos, 2);
  // Only this exact version is read; any other is rejected as a whole.
  if (version != kExtensionVersion) {
    return MakeUnexpected(BlockError(FileError::Kind::UnknownVersion, "extension.version", pos,
                                     "版 " + std::to_string(version)));
  }
  pos += 2;
  if (size - pos < 4) {
    return MakeUnexpected(BlockError(FileError::Kind::Truncated, "extension.length", pos));
  }
  const std::uint32_t length = GetLittleEndian(data + pos, 4);
  // Cannot wrap, since size - pos is at least 4 here.
  if (length > size - pos - 4) {
    return MakeUnexpected(BlockError(
        FileError::Kind::LengthTooLong, "extension.length", pos,
        std::to_string(length) + "バイトに対し残りは" + std::to_string(size - pos - 4) + "バイト"));
  }
  pos += 4;
  // end <= size by the check above.
  const std::size_t end = pos + length;

  RecordExtension read;
  std::bitset<kExtensionItems.size()> seen;
  while (pos < end) {
    const std::size_t itemStart = pos;
    // Fewer than 6 bytes left cannot hold a tag and length.
    if (end - pos < kExtensionItemHeaderSize) {
      return MakeUnexpected(BlockError(FileError::Kind::Truncated, "extension", pos,
                                       "項目の見出しの途中で拡張データが終わっています"));
    }
    const auto tag = static_cast<std::uint16_t>(GetLittleEndian(data + pos, 2));
    const std::uint32_t itemLength = GetLittleEndian(data + pos + 2, 4);
    pos += kExtensionItemHeaderSize;
    const ExtensionItem* item = FindExtensionItem(tag);
    // Builds the field name only when an error needs it.
    auto field = [&] {
      return item ? FieldName(item->name)
                  : "extension.unknownItems (タグ " + std::to_string(tag) + ")";
    };
    // The item must fit within the block's end, not merely the file's.
    if (itemLength > end - pos) {
      return MakeUnexpected(BlockError(FileError::Kind::LengthTooLong, field(), itemStart,
                                       std::to_string(itemLength) + "バイトに対し残りは" +
                                           std::to_string(end - pos) + "バイト"));
    }
    if (!item) {
      // Kept as raw bytes for AppendExtensionBlock to write back.
      read.unknownItems.push_back(
          {tag, std::vector<std::uint8_t>(data + pos, data + pos + itemLength)});
    } else {
      const auto index = static_cast<std::size_t>(item - kExtensionItems.data());
      // A repeated known tag fails; a repeated unknown tag is kept twice.
      if (seen[index]) {
        return MakeUnexpected(BlockError(FileError::Kind::RepeatedItem, field(), itemStart));
      }
      seen[index] = true;
      // Bounded to this item's bytes, so a bad inner length cannot read into the next item.
      ItemDecoder decoder(data, pos, pos + itemLength, itemStart, item->name);
      // Members whose items are absent keep the values of a default-constructed RecordExtension.
      VisitExtensionItem(decoder, read, *item);
      if (decoder.error) return MakeUnexpected(std::move(*decoder.error));
    }
    // Advances by the header's length; the decoder has already required every byte to be used.
    pos += itemLength;
  }
  // extension is replaced only on success, as a whole.
  extension = std::move(read);
  return Done{};
}

}  // namespace ktr
