/*
 * Builds a record from JSON for load, the inverse of the dump. The record's field and extension
 * walks call the visitor classes here, which look up each member, check its type and range through
 * one shared JsonTaker and note its name. After each walk, any key it did not name is refused.
 * JsonTaker keeps only the first fault and makes every later step a no-op, so the message names
 * the first bad key and a faulty record is never returned.
 */
#include <limits>
#include <optional>
#include <set>
#include <type_traits>

#include "cli/record_json.h"
#include "data/extension_items.h"
#include "data/record_fields.h"
#include "platform/cp932.h"

namespace ktr::cli {
namespace {

using Json = nlohmann::json;

// Accepts upper or lower case: "3F" and "3f" both give 63; an empty string gives no bytes.
std::optional<std::vector<std::uint8_t>> BytesOfHex(const std::string& hex) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // An odd number of digits cannot form whole bytes and is refused.
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]);
    const int low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  return bytes;
}

std::string Indexed(const std::string& key, std::size_t index) {
  return key + "[" + std::to_string(index) + "]";
}

// Takes values out of the JSON; the first fault is kept and everything after
// it is skipped, so the message names the first key that is wrong.
class JsonTaker {
 public:
  // The first fault, set once; every taking method checks it first and does nothing once it is
  // set.
  std::optional<std::string> error;

  void Fail(const std::string& key, const std::string& problem) {
    if (!error) error = "項目 " + key + problem;
  }

  // The member `name` of `object`, which the caller has checked to be an object.
  const Json* Member(const Json& object, const std::string& name, const std::string& key) {
    // Once a fault is set, lookups return nothing, so every later step of the walk is skipped.
    if (error) return nullptr;
    auto it = object.find(name);
    if (it == object.end()) {
      Fail(key, " がありません");
      return nullptr;
    }
    return &*it;
  }

  bool IsObject(const Json& v, const std::string& key) {
    if (v.is_object()) return true;
    Fail(key, " はオブジェクトでなければなりません");
    return false;
  }

  bool IsArray(const Json& v, const std::string& key, std::optional<std::size_t> size) {
    if (v.is_array() && (!size || v.size() == *size)) return true;
    Fail(key, size ? " は" + std::to_string(*size) + "個の配列でなければなりません"
                   : std::string(" は配列でなければなりません"));
    return false;
  }

  // Refuses any member of `object` that `known` does not name.
  void OnlyKnownKeys(const Json& object, const std::set<std::string>& known,
                     const std::string& prefix) {
    // The loop stops at the first unknown key, so only that one is named.
    for (auto it = object.begin(); it != object.end() && !error; ++it) {
      if (!known.count(it.key())) Fail(prefix + it.key(), " はこのプログラムの知らない項目です");
    }
  }

  // On success writes the value to out; on any fault out keeps its previous value.
  void Int(const Json& v, const std::string& key, std::int64_t& out, std::int64_t min,
           std::int64_t max) {
    if (error) return;
    if (!v.is_number_integer()) {
      Fail(key, " は整数でなければなりません");
      return;
    }
    // Unsigned values beyond the signed range compare as out of range too.
    const bool fits = v.is_number_unsigned()
                          ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                          : v.get<std::int64_t>() >= min && v.get<std::int64_t>() <= max;
    if (!fits) {
      Fail(key, " の値 " + v.dump() + " は範囲外です(" + std::to_string(min) + "〜" +
                    std::to_string(max) + ")");
      return;
    }
    // For example 4294967296 sent as an int32 is refused, with the range −2147483648 to 2147483647
    // in the message.
    out = v.get<std::int64_t>();
  }

  void Int32(const Json& v, const std::string& key, std::int32_t& out) {
    std::int64_t wide = 0;
    Int(v, key, wide, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max());
    // The narrowing cast is safe only because Int has checked the int32 range.
    if (!error) out = static_cast<std::int32_t>(wide);
  }

  void Text(const Json& v, const std::string& key, std::string& out) {
    if (error) return;
    if (v.is_string()) {
      auto cp932 = Utf8ToCp932(v.get_ref<const std::string&>());
      if (!cp932) {
        Fail(key, ": " + cp932.error().Describe());
        return;
      }
      out = std::move(*cp932);
      return;
    }
    // The hex form must be an object with exactly the one member, whose value is a string.
    if (v.is_object() && v.size() == 1 && v.contains(kHexTextKey) && v[kHexTextKey].is_string()) {
      auto bytes = BytesOfHex(v[kHexTextKey].get<std::string>());
      if (!bytes) {
        Fail(key + "." + kHexTextKey, " は16進数の列でなければなりません");
        return;
      }
      // Hex bytes are stored as they are, without any CP932 conversion, matching how the dump
      // wrote them.
      out.assign(bytes->begin(), bytes->end());
      return;
    }
    Fail(key, std::string(" は文字列か {\"") + kHexTextKey + "\": \"…\"} でなければなりません");
  }
};

// The 2008 fields, taken by the record's own walk.
class RecordFieldsFromJson {
 public:
  RecordFieldsFromJson(const Json& object, JsonTaker& take) : object_(object), take_(take) {}

  std::set<std::string> names;

  void Text(const char* name, std::string& s, int slot) {
    if (const Json* v = Element(name, slot)) take_.Text(*v, Key(name, slot), s);
  }
  void Int(const char* name, std::int32_t& v, int slot) {
    if (const Json* j = Element(name, slot)) take_.Int32(*j, Key(name, slot), v);
  }

 private:
  static std::string Key(const char* name, int slot) {
    return slot < 0 ? std::string(name) : Indexed(name, static_cast<std::size_t>(slot));
  }

  // Notes the name for the unknown-key check, then for a per-work-type field requires an array of
  // exactly kWorkTypeCount before picking the slot; the check repeats for every slot but only the
  // first failure is kept.
  const Json* Element(const char* name, int slot) {
    names.insert(name);
    const Json* v = take_.Member(object_, name, name);
    if (!v || slot < 0) return v;
    if (!take_.IsArray(*v, name, kWorkTypeCount)) return nullptr;
    return &(*v)[static_cast<std::size_t>(slot)];
  }

  const Json& object_;
  JsonTaker& take_;
};

// The fields of a composite item, from one object whose keys are exactly theirs.
struct FieldsFromJson {
  const Json& object;
  JsonTaker& take;
  std::string prefix;
  std::set<std::string> names;

  void Int(const char* name, std::int32_t& v) {
    names.insert(name);
    // Keys carry the prefix, such as "extension.<item>.<field>", so messages show the full path.
    if (const Json* j = take.Member(object, name, prefix + name)) take.Int32(*j, prefix + name, v);
  }
  void Text(const char* name, std::string& s) {
    names.insert(name);
    if (const Json* j = take.Member(object, name, prefix + name)) take.Text(*j, prefix + name, s);
  }
};

class ExtensionFromJson {
 public:
  ExtensionFromJson(const Json& object, JsonTaker& take) : object_(object), take_(take) {}

  std::set<std::string> names;

  void Item(const ExtensionItem& item, std::int32_t& v) {
    if (const Json* j = Member(item)) take_.Int32(*j, Key(item), v);
  }

  template <class E>
  requires std::is_enum_v<E>
  void Item(const ExtensionItem& item, E& v) {
    const Json* j = Member(item);
    if (!j) return;
    std::int64_t raw = 0;
    // Enum values must lie between 0 and LastValue for that enum; the cast happens only when the
    // value fits.
    take_.Int(*j, Key(item), raw, 0, LastValue(E{}));
    if (!take_.error) v = static_cast<E>(raw);
  }

  void Item(const ExtensionItem& item, std::string& s) {
    if (const Json* j = Member(item)) take_.Text(*j, Key(item), s);
  }

  void Item(const ExtensionItem& item, PerWorkType<std::string>& texts) {
    const Json* j = Member(item);
    if (!j || !take_.IsArray(*j, Key(item), kWorkTypeCount)) return;
    for (std::size_t k = 0; k < texts.size(); ++k)
      take_.Text((*j)[k], Indexed(Key(item), k), texts[k]);
  }

  void Item(const ExtensionItem& item, DemolitionWorkType& d) {
    const Json* j = Member(item);
    if (!j || !take_.IsObject(*j, Key(item))) return;
    TakeFields(*j, Key(item) + ".",
               [&](FieldsFromJson& fields) { WalkDemolitionFields(fields, d); });
  }

  void Item(const ExtensionItem& item, std::vector<CapitalLoan>& loans) {
    const Json* j = Member(item);
    if (!j || !take_.IsArray(*j, Key(item), std::nullopt)) return;
    // The loan list is resized to the JSON array's length and each entry filled from its object; a
    // fault stops the loop and the whole record is refused.
    loans.assign(j->size(), CapitalLoan{});
    for (std::size_t i = 0; i < loans.size() && !take_.error; ++i) {
      const std::string key = Indexed(Key(item), i);
      if (!take_.IsObject((*j)[i], key)) return;
      TakeFields((*j)[i], key + ".",
                 [&](FieldsFromJson& fields) { WalkCapitalLoanFields(fields, loans[i]); });
    }
  }

  void UnknownItems(std::vector<UnknownExtensionItem>& items) {
    const std::string key = "extension.unknownItems";
    names.insert("unknownItems");
    const Json* j = take_.Member(object_, "unknownItems", key);
    if (!j || !take_.IsArray(*j, key, std::nullopt)) return;
    for (std::size_t i = 0; i < j->size() && !take_.error; ++i) {
      const Json& v = (*j)[i];
      const std::string at = Indexed(key, i);
      if (!take_.IsObject(v, at)) return;
      // Each unknown item must be an object with only "tag" and "hex".
      take_.OnlyKnownKeys(v, {"tag", "hex"}, at + ".");
      const Json* tag = take_.Member(v, "tag", at + ".tag");
      const Json* hex = take_.Member(v, "hex", at + ".hex");
      if (!tag || !hex) return;
      std::int64_t number = 0;
      // Tags are checked against the uint16_t range before the narrowing cast below.
      take_.Int(*tag, at + ".tag", number, 0, std::numeric_limits<std::uint16_t>::max());
      if (take_.error) return;
      // A tag of a known item is refused, so that item cannot appear both under its name and as an
      // unknown item.
      if (const ExtensionItem* known = FindExtensionItem(static_cast<std::uint16_t>(number))) {
        take_.Fail(at + ".tag", " の " + std::to_string(number) + " は項目 extension." +
                                    std::string(known->name) + " のタグです");
        return;
      }
      auto bytes = hex->is_string() ? BytesOfHex(hex->get<std::string>()) : std::nullopt;
      if (!bytes) {
        take_.Fail(at + ".hex", " は16進数の列でなければなりません");
        return;
      }
      items.push_back({static_cast<std::uint16_t>(number), std::move(*bytes)});
    }
  }

 private:
  static std::string Key(const ExtensionItem& item) {
    return "extension." + std::string(item.name);
  }

  const Json* Member(const ExtensionItem& item) {
    names.insert(std::string(item.name));
    return take_.Member(object_, std::string(item.name), Key(item));
  }

  template <class Walk>
  void TakeFields(const Json& object, const std::string& prefix, Walk walk) {
    // The walk has to run first: it fills fields.names, which the unknown-key check then uses.
    FieldsFromJson fields{object, take_, prefix, {}};
    walk(fields);
    take_.OnlyKnownKeys(object, fields.names, prefix);
  }

  const Json& object_;
  JsonTaker& take_;
};

}  // namespace

// Walks the top level first, then the optional "extension" object. A fault anywhere gives the
// first message and no record.
Expected<CInputData, std::string> RecordFromJson(const Json& json) {
  JsonTaker take;
  if (!json.is_object())
    return MakeUnexpected(std::string("JSON の最上位がオブジェクトではありません"));
  CInputData record;
  RecordFieldsFromJson fields(json, take);
  WalkRecordFields(fields, record, FileLayout::Current);
  // "extension" is not one of the walked fields, so it is added to keep it from being refused as
  // unknown.
  fields.names.insert("extension");
  take.OnlyKnownKeys(json, fields.names, "");

  auto extension = json.find("extension");
  // Without "extension", record.extension keeps its default values.
  if (!take.error && extension != json.end() && take.IsObject(*extension, "extension")) {
    ExtensionFromJson items(*extension, take);
    WalkExtensionItems(items, record.extension);
    // "unknownItems" is taken after the known items and is in names before the unknown-key check
    // below.
    items.UnknownItems(record.extension.unknownItems);
    take.OnlyKnownKeys(*extension, items.names, "extension.");
  }
  if (take.error) return MakeUnexpected(std::move(*take.error));
  return record;
}

}  // namespace ktr::cli
