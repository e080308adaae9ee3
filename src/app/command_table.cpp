/*
 * Works on the command tables declared in the header. It checks at compile time that command ids
 * are unique, finds a command by id and builds the work-type menu entries with labels spread to a
 * fixed width. It also decides whether a data-entry command is checked (registered) or enabled
 * (available). WorkTypeMenuEntries builds its array once, and EntryRegistered scans it for
 * work-type commands.
 */
#include "app/command_table.h"

#include <vector>

#include "data/work_types.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

// One id, one command: an id shared with a work-type dialog would open it.
constexpr bool CommandIdsAreUnique() {
  // Each command is compared with every later command and with every work-type dialog's command
  // id.
  for (std::size_t i = 0; i < kCommands.size(); ++i) {
    for (std::size_t j = i + 1; j < kCommands.size(); ++j) {
      if (kCommands[i].id == kCommands[j].id) return false;
    }
    for (const WorkTypeDialog& d : kWorkTypeDialogs) {
      if (d.commandId == kCommands[i].id) return false;
    }
  }
  return true;
}
// A duplicate id stops the build.
static_assert(CommandIdsAreUnique());

// Menu labels are spread over this many half-width columns, so that the
// work types read as spaced-out words: "土     木     一     式".
constexpr int kWorkTypeLabelColumns = 23;

// One UTF-8 character: its bytes and its width in half-width columns.
struct CodePoint {
  std::string_view bytes;
  int columns;
};

std::vector<CodePoint> SplitUtf8(std::string_view text) {
  std::vector<CodePoint> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Length comes from the lead byte: below 0x80 one byte, below 0xE0 two, below 0xF0 three, else
    // four.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view bytes = text.substr(i, length);
    // ASCII and half-width katakana (EF BD A1 … EF BE 9F) take one column.
    const bool halfWidth = length == 1 || (length == 3 && lead == 0xEF &&
                                           ((static_cast<unsigned char>(bytes[1]) == 0xBD &&
                                             static_cast<unsigned char>(bytes[2]) >= 0xA1) ||
                                            static_cast<unsigned char>(bytes[1]) == 0xBE));
    // Anything not half-width, such as kanji, counts two columns.
    out.push_back({bytes, halfWidth ? 1 : 2});
    i += length;
  }
  return out;
}

// E.g. 4 kanji give width 8 and 3 gaps, so (23 - 8) / 3 = 5 spaces per gap, 23 columns in all. A
// single character, or a width of 23 or more, gets no spaces, and integer division drops the
// remainder.
std::string SpreadLabel(std::string_view label) {
  const std::vector<CodePoint> chars = SplitUtf8(label);
  int width = 0;
  for (const CodePoint& c : chars) width += c.columns;
  const int gaps = static_cast<int>(chars.size()) - 1;
  const int blanks =
      gaps > 0 && width < kWorkTypeLabelColumns ? (kWorkTypeLabelColumns - width) / gaps : 0;
  std::string out;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (i > 0) out.append(static_cast<std::size_t>(blanks), ' ');
    out += chars[i].bytes;
  }
  return out;
}

}  // namespace

const CommandInfo* FindCommand(int id) {
  for (const CommandInfo& c : kCommands) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

const std::array<WorkTypeMenuEntry, kWorkTypeMenuEntryCount>& WorkTypeMenuEntries() {
  // The lambda runs once, on the first call, as a function-local static.
  static const std::array<WorkTypeMenuEntry, kWorkTypeMenuEntryCount> entries = [] {
    std::array<WorkTypeMenuEntry, kWorkTypeMenuEntryCount> e{};
    std::size_t n = 0;
    for (int slot : kScoredSlotsInCodeOrder) {
      const WorkTypeSlot& w = ScoredWorkType(slot);
      // Sub-type slots are skipped, so a two-type dialog gets one entry, under its parent slot.
      if (IsSubType(slot)) continue;
      const std::string code =
          slot == kOtherWorkTypeSlot ? std::string() : std::string(w.code) + ":";
      // The demolition slot uses the dedicated demolition command rather than its slot's command
      // id.
      const int command = slot == kDemolitionSlot ? cmd::kEntryDemolition : w.commandId;
      e[n++] = {command, code + SpreadLabel(w.label), slot};
    }
    return e;
  }();
  return entries;
}

bool EntryRegistered(const CInputData& record, int commandId) {
  const RecordExtension& x = record.extension;
  // A flag must equal exactly 1; any other value reads as not registered.
  if (commandId == cmd::kEntryRules) return x.ruleSetEntered == 1;
  if (commandId == cmd::kEntryCompany) return record.nameEntered == 1;
  if (commandId == cmd::kEntryFinance) return record.financeEntered == 1;
  if (commandId == cmd::kEntrySocial) return record.socialEntered == 1;
  if (commandId == cmd::kEntryCapitalLoans) return !x.capitalLoans.empty();
  if (commandId == cmd::kEntryDemolition) return x.demolition.entered == 1;
  // Work-type commands are found by a linear scan of the menu entries; an unknown id falls through
  // to false.
  for (const WorkTypeMenuEntry& e : WorkTypeMenuEntries()) {
    // Of a two-type dialog only the parent slot counts.
    if (e.commandId == commandId) {
      return record.workTypeEntered[static_cast<std::size_t>(e.firstSlot)] == 1;
    }
  }
  return false;
}

bool EntryAvailable(const CInputData& record, int commandId) {
  // Availability depends on the rule set recorded in the document, not on the entries made so far.
  const Rules& rules = RulesFor(record.extension.ruleSet);
  if (commandId == cmd::kEntryCapitalLoans) return !rules.capitalLoanShares.empty();
  if (commandId == cmd::kEntryDemolition) return rules.demolitionWorkType;
  return true;
}

}  // namespace ktr
