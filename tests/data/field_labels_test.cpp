/*
 * Checks that FieldLabel turns a record field's name, with an optional work-type slot, into the
 * Japanese label the entry dialogs show for it.
 */
#include "data/field_labels.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

// A damaged file names the item as the entry dialogs show it.
TEST(FieldLabels, NameTheDialogAndTheLabelThere) {
  // Slot -1 marks a field with no work type; otherwise it indexes the work types, so 0 gives 010,
  // 1 gives 011, 2 gives 020 and 31 the other works.
  struct Case {
    const char* field;
    int slot;
    const char* label;
  };
  const Case cases[] = {
      {"currentAssets", -1, "経営状況の流動資産（基準決算）"},
      {"equityPrior1", -1, "経営状況の自己資本（前期）"},
      {"doubtfulAllowancePrior2", -1, "経営状況の貸倒引当金（前々期）"},
      {"interestDividendsReceived", -1, "経営状況の受取利息・配当金（基準決算）"},
      {"companyName", -1, "商号・職員数等の商号又は名称"},
      {"employmentInsurance", -1, "社会性の雇用保険加入の有無"},
      {"researchCost", -1, "社会性の研究開発費（単位：千円）"},
      {"completedWorkPrior1", 0, "工事種類 010：土木一式の完成工事高（前期）"},
      {"primeWorkBase", 1, "工事種類 011：プレストレストコンクリートの元請完成工事高（基準決算）"},
      {"staffCoreSkilled", 31, "工事種類 その他の技術職員数（基幹技能者）"},
      {"permitKind", 2, "工事種類 020：建築一式の許可区分"},
      {"extension.demolition.staffGrade2", -1, "工事種類 290：解体の技術職員数（二級）"},
      {"extension.capitalLoans[1].remainingMonths", -1, "資本性借入金"},
      {"extension.iso9001", -1, "社会性（今日の審査基準の項目）"},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldLabel(c.field, c.slot), c.label) << c.field;
}

}  // namespace
}  // namespace ktr
