// The items of the extension block that follows the 2008 record in the
// document file. One table gives each member of RecordExtension its tag; one
// walk over it serves writing, reading and the JSON dump and load.
//
// The block:   "KTRX", uint16 version, uint32 payload length, then the items,
//              each uint16 tag, uint32 length, that many bytes. Integers are
//              little-endian, texts CP932 bytes.
// An item's bytes, by the member's type:
//   int32, date (YYYYMMDD), enum   4 bytes; an enum only within its values
//   text                           the text's bytes, nothing else
//   PerWorkType<text>              32 times {uint32 length, bytes}, slot 0 first
//   DemolitionWorkType             the fields of WalkDemolitionFields in order,
//                                  int32 as 4 bytes, texts as {uint32 length, bytes}
//   capital loans                  uint32 count, then per loan the fields of
//                                  WalkCapitalLoanFields as above
// The writer puts every item of the table in table order, then the unknown
// items as read. Tags are stored in files: never reuse or renumber one; a
// later member gets the next free tag.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "data/record_extension.h"

namespace ktr {

inline constexpr std::array<char, 4> kExtensionMagic{'K', 'T', 'R', 'X'};
inline constexpr std::uint16_t kExtensionVersion = 1;
// Magic, version and payload length.
inline constexpr std::size_t kExtensionHeaderSize = 4 + 2 + 4;
// Tag and length.
inline constexpr std::size_t kExtensionItemHeaderSize = 2 + 4;

using ExtensionMember =
    std::variant<std::int32_t RecordExtension::*, RuleSetId RecordExtension::*,
                 WorkLifeBalance RecordExtension::*, CcusMeasure RecordExtension::*,
                 SelfDeclaration RecordExtension::*, std::string RecordExtension::*,
                 PerWorkType<std::string> RecordExtension::*, DemolitionWorkType RecordExtension::*,
                 std::vector<CapitalLoan> RecordExtension::*>;

struct ExtensionItem {
  std::uint16_t tag;
  std::string_view name;  // the member's name, also its JSON key
  ExtensionMember member;
};

// clang-format off
inline constexpr std::array<ExtensionItem, 23> kExtensionItems{{
    { 1, "ruleSet",             &RecordExtension::ruleSet},
    { 2, "baseDate",            &RecordExtension::baseDate},
    { 3, "applicationDate",     &RecordExtension::applicationDate},
    { 4, "staffAssistant",      &RecordExtension::staffAssistant},
    { 5, "demolition",          &RecordExtension::demolition},
    { 6, "insuranceSplit",      &RecordExtension::insuranceSplit},
    { 7, "healthInsurance",     &RecordExtension::healthInsurance},
    { 8, "pensionInsurance",    &RecordExtension::pensionInsurance},
    { 9, "technicalStaffCount", &RecordExtension::technicalStaffCount},
    {10, "youngStaffCount",     &RecordExtension::youngStaffCount},
    {11, "newYoungStaffCount",  &RecordExtension::newYoungStaffCount},
    {12, "knowledgePoints",     &RecordExtension::knowledgePoints},
    {13, "workLifeBalance",     &RecordExtension::workLifeBalance},
    {14, "ccus",                &RecordExtension::ccus},
    {15, "selfDeclaration",     &RecordExtension::selfDeclaration},
    {16, "declarationDate",     &RecordExtension::declarationDate},
    {17, "rehabilitation",      &RecordExtension::rehabilitation},
    {18, "machineCount",        &RecordExtension::machineCount},
    {19, "iso9001",             &RecordExtension::iso9001},
    {20, "iso14001",            &RecordExtension::iso14001},
    {21, "ecoAction21",         &RecordExtension::ecoAction21},
    {22, "capitalLoans",        &RecordExtension::capitalLoans},
    {23, "ruleSetEntered",      &RecordExtension::ruleSetEntered},
}};
// clang-format on

static_assert(
    [] {
      for (std::size_t i = 0; i < kExtensionItems.size(); ++i) {
        if (kExtensionItems[i].tag == 0) return false;
        for (std::size_t j = 0; j < i; ++j) {
          if (kExtensionItems[j].tag == kExtensionItems[i].tag) return false;
        }
      }
      return true;
    }(),
    "extension tags are nonzero and distinct");

// The table entry of a tag, or nullptr for a tag this build does not know.
constexpr const ExtensionItem* FindExtensionItem(std::uint16_t tag) {
  for (const auto& item : kExtensionItems) {
    if (item.tag == tag) return &item;
  }
  return nullptr;
}

// The highest value of each stored enum; all start at 0.
constexpr std::int32_t LastValue(RuleSetId) { return static_cast<std::int32_t>(RuleSetId::Reiwa8); }
constexpr std::int32_t LastValue(WorkLifeBalance) {
  return static_cast<std::int32_t>(WorkLifeBalance::YouthYell);
}
constexpr std::int32_t LastValue(CcusMeasure) {
  return static_cast<std::int32_t>(CcusMeasure::AllConstructionWorks);
}
constexpr std::int32_t LastValue(SelfDeclaration) {
  return static_cast<std::int32_t>(SelfDeclaration::AsSubcontractor);
}

// V provides Int(name, value) and Text(name, text); D is DemolitionWorkType
// or its const form.
template <class V, class D>
void WalkDemolitionFields(V& v, D& d) {
  v.Int("entered", d.entered);
  v.Int("permitKind", d.permitKind);
  v.Text("completedWorkBase", d.completedWorkBase);
  v.Text("completedWorkPrior1", d.completedWorkPrior1);
  v.Text("completedWorkPrior2", d.completedWorkPrior2);
  v.Text("primeWorkBase", d.primeWorkBase);
  v.Text("primeWorkPrior1", d.primeWorkPrior1);
  v.Text("primeWorkPrior2", d.primeWorkPrior2);
  v.Text("staffGrade1Lecture", d.staffGrade1Lecture);
  v.Text("staffGrade1", d.staffGrade1);
  v.Text("staffAssistant", d.staffAssistant);
  v.Text("staffCoreSkilled", d.staffCoreSkilled);
  v.Text("staffGrade2", d.staffGrade2);
  v.Text("staffOther", d.staffOther);
}

template <class V, class L>
void WalkCapitalLoanFields(V& v, L& loan) {
  v.Text("amount", loan.amount);
  v.Int("remainingMonths", loan.remainingMonths);
}

// V provides Item(const ExtensionItem&, member&) for every member type of
// ExtensionMember; Ext is RecordExtension or const RecordExtension.
template <class V, class Ext>
void VisitExtensionItem(V& v, Ext& e, const ExtensionItem& item) {
  std::visit([&](auto member) { v.Item(item, e.*member); }, item.member);
}

template <class V, class Ext>
void WalkExtensionItems(V& v, Ext& e) {
  for (const auto& item : kExtensionItems) VisitExtensionItem(v, e, item);
}

}  // namespace ktr
