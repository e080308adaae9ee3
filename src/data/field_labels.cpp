/*
 * Turns a record member's name and work-type slot into the Japanese wording of the dialog item
 * where the user types it. FieldLabel sends extension-block names to ExtensionLabel. Per-slot
 * names get the work type's row label plus WorkTypeItem's wording. Any other name is looked up in
 * the finance, social-choice, social-text and kOtherFields tables in that order, and the first
 * match wins. A lookup that does not know a name gives an empty string, so the caller can fall
 * back to the raw member name.
 */
#include "data/field_labels.h"

#include <array>

#include "data/entry_fields.h"
#include "data/entry_transfer.h"
#include "data/work_type_dialogs.h"

namespace ktr {
namespace {

// Indexed by the period number that the finance and work-type tables carry: 0 is the base
// settlement, then the two earlier ones.
constexpr std::string_view kPeriodWords[kPeriodCount] = {"基準決算", "前期", "前々期"};

// Labels end in "：" on the dialogs; inside a sentence it is dropped.
std::string_view WithoutColon(std::string_view label) {
  // The full-width colon is three bytes in UTF-8, and only one trailing colon is taken off.
  constexpr std::string_view kColon = "：";
  if (label.ends_with(kColon)) label.remove_suffix(kColon.size());
  return label;
}

struct NamedField {
  std::string_view name;
  std::string_view label;
};

// The company dialog's items, the dialogs' registration marks and the
// record's reserved fields, which no dialog shows.
constexpr std::array<NamedField, 19> kOtherFields{{
    {"companyName", "商号・職員数等の商号又は名称"},
    {"companyKana", "商号・職員数等のふりがな"},
    {"phoneNumber", "商号・職員数等の主たる営業所の電話番号"},
    {"reviewBaseDate", "商号・職員数等の審査基準日"},
    {"corporationKind", "商号・職員数等の法人又は個人の区分"},
    {"capital", "商号・職員数等の資本金"},
    {"permitPrefix", "商号・職員数等の申請時の許可番号"},
    {"permitNumber", "商号・職員数等の申請時の許可番号"},
    {"nameEntered", "商号・職員数等の登録済みの印"},
    {"financeEntered", "経営状況の登録済みの印"},
    {"socialEntered", "社会性の登録済みの印"},
    {"reservedFlag1", "予備の項目"},
    {"reservedFlag2", "予備の項目"},
    {"reservedText1", "予備の項目"},
    {"reservedText2", "予備の項目"},
    {"reservedText3", "予備の項目"},
    {"reservedValue1", "予備の項目"},
    {"reservedValue2", "予備の項目"},
    {"reservedValue3", "予備の項目"},
}};

// The first dialog whose main slot or sub slot equals slot wins. The demolition slot is checked
// only after the table, and an unknown slot gives an empty name.
std::string WorkTypeName(int slot) {
  for (const WorkTypeDialog& d : kWorkTypeDialogs) {
    if (d.slot == slot) return std::string(d.rowLabel);
    if (d.subSlot == slot) return std::string(d.subRowLabel);
  }
  if (slot == kDemolitionSlot) return std::string(kDemolitionDialog.rowLabel);
  return {};
}

// An amount field reads as 元請完成工事高 or 完成工事高 with its period word in full-width brackets, e.g. a
// prime amount of period 1 gives 元請完成工事高（前期）. "entered" is the demolition block's flag name, and
// "workTypeEntered" is the per-slot one.
std::string WorkTypeItem(std::string_view field) {
  for (const WorkTypeAmount& a : kWorkTypeAmounts) {
    if (a.name == field) {
      return std::string(a.prime ? "元請完成工事高" : "完成工事高") + "（" +
             std::string(kPeriodWords[a.period]) + "）";
    }
  }
  for (const WorkTypeStaff& s : kWorkTypeStaff) {
    if (s.name == field) return "技術職員数（" + std::string(s.label) + "）";
  }
  if (field == kAssistantStaff.name)
    return "技術職員数（" + std::string(kAssistantStaff.label) + "）";
  if (field == "permitKind") return "許可区分";
  if (field == "workTypeEntered" || field == "entered") return "登録済みの印";
  return {};
}

// item is the extension member's name with "extension." already removed. Matching by prefix lets
// an element such as a loan entry or ruleSetEntered share its block's label. Any name not listed
// falls to the social items.
std::string ExtensionLabel(std::string_view item) {
  if (item.starts_with("demolition")) {
    const auto dot = item.find('.');
    const std::string what =
        dot == std::string_view::npos ? std::string() : WorkTypeItem(item.substr(dot + 1));
    return "工事種類 " + WorkTypeName(kDemolitionSlot) + (what.empty() ? "" : "の" + what);
  }
  if (item.starts_with("capitalLoans")) return "資本性借入金";
  if (item.starts_with("staffAssistant")) return "技術職員数（監理技術者補佐）";
  if (item.starts_with("ruleSet") || item.starts_with("baseDate") ||
      item.starts_with("applicationDate")) {
    return "審査基準";
  }
  if (item.empty() || item.starts_with("version") || item.starts_with("length") ||
      item.starts_with("unknownItems")) {
    return "今日の審査基準の追加データ";
  }
  return "社会性（今日の審査基準の項目）";
}

}  // namespace

std::string FieldLabel(std::string_view field, int slot) {
  constexpr std::string_view kExtension = "extension";
  // Checked before slot, so a per-slot extension member such as staffAssistant gets its item label
  // without the work type's name.
  if (field.starts_with(kExtension)) {
    field.remove_prefix(kExtension.size());
    if (field.starts_with('.')) field.remove_prefix(1);
    return ExtensionLabel(field);
  }
  if (slot >= 0) {
    const std::string item = WorkTypeItem(field);
    // A per-slot name that WorkTypeItem does not know is shown as the raw member name after the
    // work type.
    return "工事種類 " + WorkTypeName(slot) + "の" + (item.empty() ? std::string(field) : item);
  }
  for (const FinanceItem& f : kFinanceItems) {
    if (f.name == field) {
      return "経営状況の" + std::string(WithoutColon(f.rowLabel)) + "（" +
             std::string(kPeriodWords[f.period]) + "）";
    }
  }
  for (const SocialChoice& c : kSocialChoices) {
    if (c.name == field) return "社会性の" + std::string(c.label);
  }
  for (const SocialText& t : kSocialTexts) {
    if (t.name == field) return "社会性の" + std::string(WithoutColon(t.label));
  }
  // permitPrefix and permitNumber share one label, as do all the reserved fields, so these
  // messages cannot tell them apart.
  for (const NamedField& f : kOtherFields) {
    if (f.name == field) return std::string(f.label);
  }
  return std::string(field);
}

}  // namespace ktr
