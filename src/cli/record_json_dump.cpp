/*
 * Turns a record into ordered JSON for dump. The record's own field walk and extension walk call
 * back into small visitor classes, each adding keys to its JSON object as it is called;
 * ordered_json keeps insertion order, so keys follow the walk, with "extension" last. Every text
 * goes through TextToJson, which chooses between a UTF-8 string and a hex object.
 */
#include <type_traits>

#include "cli/record_json.h"
#include "data/extension_items.h"
#include "data/record_fields.h"
#include "platform/cp932.h"

namespace ktr::cli {
namespace {

using Json = nlohmann::ordered_json;

Json TextToJson(const std::string& s) {
  if (auto utf8 = Cp932ToUtf8(s)) {
    auto back = Utf8ToCp932(*utf8);
    // A plain string is used only when the bytes survive CP932 → UTF-8 → CP932 unchanged;
    // otherwise the exact bytes are kept as hex.
    if (back && *back == s) return std::move(*utf8);
  }
  return Json{{kHexTextKey, HexOf(reinterpret_cast<const std::uint8_t*>(s.data()), s.size())}};
}

// The 2008 fields: per-work-type fields become arrays of 32.
class RecordFieldsToJson {
 public:
  Json json = Json::object();

  void Text(const char* name, const std::string& s, int slot) { Put(name, TextToJson(s), slot); }
  void Int(const char* name, std::int32_t v, int slot) { Put(name, v, slot); }

 private:
  // Indexing a null JSON value by slot turns it into an array and pads it with nulls up to that
  // slot, so the per-work-type arrays grow as the walk fills them.
  void Put(const char* name, Json value, int slot) {
    if (slot < 0) {
      json[name] = std::move(value);
    } else {
      json[name][static_cast<std::size_t>(slot)] = std::move(value);
    }
  }
};

// The fields of a composite item as one object.
struct FieldsToJson {
  Json json = Json::object();
  void Int(const char* name, std::int32_t v) { json[name] = v; }
  void Text(const char* name, const std::string& s) { json[name] = TextToJson(s); }
};

class ExtensionToJson {
 public:
  Json json = Json::object();

  void Item(const ExtensionItem& item, std::int32_t v) { Put(item, v); }
  template <class E>
  requires std::is_enum_v<E>
  void Item(const ExtensionItem& item, E v) { Put(item, static_cast<std::int32_t>(v)); }
  void Item(const ExtensionItem& item, const std::string& s) { Put(item, TextToJson(s)); }
  void Item(const ExtensionItem& item, const PerWorkType<std::string>& texts) {
    Json array = Json::array();
    for (const auto& s : texts) array.push_back(TextToJson(s));
    Put(item, std::move(array));
  }
  void Item(const ExtensionItem& item, const DemolitionWorkType& d) {
    FieldsToJson fields;
    WalkDemolitionFields(fields, d);
    Put(item, std::move(fields.json));
  }
  void Item(const ExtensionItem& item, const std::vector<CapitalLoan>& loans) {
    Json array = Json::array();
    for (const auto& loan : loans) {
      FieldsToJson fields;
      WalkCapitalLoanFields(fields, loan);
      array.push_back(std::move(fields.json));
    }
    Put(item, std::move(array));
  }

 private:
  void Put(const ExtensionItem& item, Json value) {
    json[std::string(item.name)] = std::move(value);
  }
};

}  // namespace

std::string HexOf(const std::uint8_t* bytes, std::size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * size);
  for (std::size_t i = 0; i < size; ++i) {
    // Each byte gives two lowercase digits, high nibble first: 0xAB becomes "ab" and 0x07 becomes
    // "07".
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0xF];
  }
  return hex;
}

Json RecordToJson(const CInputData& record) {
  RecordFieldsToJson fields;
  WalkRecordFields(fields, record, FileLayout::Current);
  ExtensionToJson extension;
  WalkExtensionItems(extension, record.extension);
  // Extension items this program does not know are kept after the known ones as their tag and raw
  // bytes in hex, so a dump and load keeps them.
  Json unknown = Json::array();
  for (const auto& item : record.extension.unknownItems) {
    unknown.push_back(
        Json{{"tag", item.tag}, {"hex", HexOf(item.bytes.data(), item.bytes.size())}});
  }
  extension.json["unknownItems"] = std::move(unknown);
  fields.json["extension"] = std::move(extension.json);
  return std::move(fields.json);
}

}  // namespace ktr::cli
