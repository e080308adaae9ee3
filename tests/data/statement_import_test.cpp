// Statements read from CSV: the two forms, both encodings and separators, both
// units, the item names of the official forms and their variants, and every
// row the import refuses.
#include "data/statement_import.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/csv_text.h"
#include "data/document_file.h"
#include "data/number_text.h"
#include "data/statement_names.h"
#include "platform/cp932.h"

namespace ktr {
namespace {

using Kind = StatementProblem::Kind;

int Item(std::string_view rowLabel, int period) {
  for (int i = 0; i < kFinanceItemCount; ++i) {
    if (kFinanceItems[i].rowLabel == rowLabel && kFinanceItems[i].period == period) return i;
  }
  ADD_FAILURE() << "no item " << rowLabel << " " << period;
  return 0;
}

StatementImport Read(std::string_view csv, std::optional<StatementUnit> unit = std::nullopt,
                     int period = kPeriodBase) {
  return ReadStatementCsv(csv, {unit, period});
}

std::vector<Kind> Kinds(const StatementImport& import) {
  std::vector<Kind> kinds;
  for (const auto& p : import.problems) kinds.push_back(p.kind);
  return kinds;
}

TEST(CsvRows, QuotesSeparatorsAndLines) {
  auto rows = ReadCsvRows("a,\"1,234\",\"say \"\"x\"\"\"\r\n\r\n,,\n\"two\nlines\",b\nlast");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0].cells, (std::vector<std::string>{"a", "1,234", "say \"x\""}));
  EXPECT_EQ((*rows)[0].line, 1);
  EXPECT_EQ((*rows)[1].cells, (std::vector<std::string>{"two\nlines", "b"}));
  EXPECT_EQ((*rows)[1].line, 4);
  EXPECT_EQ((*rows)[2].line, 6);

  // A tab anywhere makes the file tab-separated: commas are then digit grouping.
  auto tabbed = ReadCsvRows("流動資産合計\t1,234,567\n");
  ASSERT_TRUE(tabbed);
  EXPECT_EQ((*tabbed)[0].cells, (std::vector<std::string>{"流動資産合計", "1,234,567"}));
}

TEST(CsvRows, Encodings) {
  const std::string utf8 = "科目,金額\n完成工事高,1000\n";
  const std::string cp932 = *Utf8ToCp932(utf8);
  for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8, cp932}) {
    auto rows = ReadCsvRows(bytes);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[1].cells[0], "完成工事高");
  }
  // Neither UTF-8 nor CP932 (0xFF is no CP932 byte): refused on its line.
  const std::string bad = cp932 + "\xFF\xFF,1\n";
  auto broken = ReadCsvRows(bad);
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error().line, 3);
  auto import = Read(bad);
  EXPECT_EQ(Kinds(import), std::vector<Kind>{Kind::Unreadable});
  EXPECT_EQ(import.problems[0].line, 3);
  EXPECT_FALSE(import.HasAmounts());
}

// One amount in every spelling, read from a statement in yen and in thousands.
TEST(StatementAmounts, Spellings) {
  struct Row {
    const char* cell;
    StatementUnit unit;
    std::optional<std::int32_t> thousands;  // unset: refused
    Kind problem = Kind::NotANumber;
  };
  const Row rows[] = {
      {"1234567", StatementUnit::Yen, 1234},
      {"1,234,999", StatementUnit::Yen, 1234},  // truncated, not rounded
      {"1,234,567", StatementUnit::Thousand, 1234567},
      {" 56 ", StatementUnit::Thousand, 56},
      {"△1,234,999", StatementUnit::Yen, -1234},  // toward zero
      {"▲500", StatementUnit::Thousand, -500},
      {"-999", StatementUnit::Yen, 0},
      {"(2,000)", StatementUnit::Yen, -2},
      {"１２３，０００", StatementUnit::Yen, 123},
      {"2147483647", StatementUnit::Thousand, 2147483647},
      {"-2147483648", StatementUnit::Thousand, -2147483647 - 1},
      {"2,147,483,647,999", StatementUnit::Yen, 2147483647},
      {"2147483648", StatementUnit::Thousand, std::nullopt, Kind::OutOfRange},
      {"2147483648000", StatementUnit::Yen, std::nullopt, Kind::OutOfRange},
      {"99999999999999999999", StatementUnit::Yen, std::nullopt, Kind::OutOfRange},
      {"12a", StatementUnit::Yen, std::nullopt},
      {"1,,000", StatementUnit::Yen, std::nullopt},
      {",100", StatementUnit::Yen, std::nullopt},
      {"100,", StatementUnit::Yen, std::nullopt},
      {"1.5", StatementUnit::Yen, std::nullopt},
      {"-", StatementUnit::Yen, std::nullopt},
      {"千円", StatementUnit::Yen, std::nullopt},
  };
  const int sales = Item("売上高：", kPeriodBase);
  for (const Row& r : rows) {
    const auto import = Read(std::string("売上高,\"") + r.cell + "\"\n", r.unit);
    EXPECT_EQ(import.amounts[sales], r.thousands) << r.cell;
    if (r.thousands) {
      EXPECT_TRUE(import.problems.empty()) << r.cell;
    } else {
      EXPECT_EQ(Kinds(import), std::vector<Kind>{r.problem}) << r.cell;
      EXPECT_EQ(import.problems[0].line, 1) << r.cell;
    }
  }
}

// Every name of the table lands in its row, in whichever column is chosen.
TEST(StatementNames, EveryNameFillsItsRow) {
  for (const StatementName& name : kStatementNames) {
    for (int period = 0; period < kPeriodCount; ++period) {
      const auto import = Read(std::string(name.name) + ",7\n", StatementUnit::Thousand, period);
      const auto item = std::find_if(kFinanceItems.begin(), kFinanceItems.end(), [&](auto& f) {
        return f.rowLabel == name.row && f.period == period;
      });
      if (item == kFinanceItems.end()) {
        EXPECT_FALSE(import.HasAmounts()) << name.name;
        ASSERT_EQ(import.unmatched.size(), 1u) << name.name;
        EXPECT_TRUE(import.unmatched[0].noColumn);
        continue;
      }
      const auto index = static_cast<std::size_t>(item - kFinanceItems.begin());
      EXPECT_EQ(import.amounts[index], 7) << name.name << " " << period;
      EXPECT_EQ(std::count_if(import.amounts.begin(), import.amounts.end(),
                              [](auto& a) { return a.has_value(); }),
                1)
          << name.name;
    }
  }
}

TEST(StatementNames, PrintedVariants) {
  struct Row {
    const char* name;
    const char* rowLabel;
  };
  const Row rows[] = {
      {"営業利益（営業損失）", "営業利益："},
      {"経常利益(経常損失)", "経常利益："},
      {"　　流動資産合計", "流動資産："},
      {"受取利息・配当金", "受取利息・配当金"},
      {"純資産の部 合計", "自己資本："},
      {"負債・純資産合計", "総 資 本："},
      {"総 資 本", "総 資 本："},
      {"売上総利益（売上総損失）", "売上総利益："},
      {"材料・貯蔵品", "材料貯蔵品："},
      {"法人税，住民税及び事業税", "法人税等："},
  };
  for (const Row& r : rows) {
    const auto import = Read(std::string("\"") + r.name + "\",3000\n");
    EXPECT_EQ(import.amounts[Item(r.rowLabel, kPeriodBase)], 3) << r.name;
  }
  // The notes' figure and any other item of the statement fill nothing.
  const auto import = Read("減価償却実施額,5000\n現金預金,100000\n完成工事高,1000\n");
  ASSERT_EQ(import.unmatched.size(), 2u);
  EXPECT_EQ(import.unmatched[0].name, "減価償却実施額");
  EXPECT_EQ(import.unmatched[1].line, 2);
  EXPECT_FALSE(import.amounts[Item("減価償却費：", kPeriodBase)]);
}

// Parts add up, in yen before truncation; a total row wins over its parts.
TEST(StatementNames, PartsAndTotals) {
  const int sales = Item("売上高：", kPeriodBase);
  const int tax = Item("法人税等：", kPeriodBase);
  const int interest = Item("受取利息・配当金", kPeriodBase);
  auto parts = Read(
      "完成工事高,1000600\n兼業事業売上高,2000500\n法人税、住民税及び事業税,800000\n"
      "法人税等調整額,△120000\n受取利息,1500\n受取配当金,2500\n");
  EXPECT_EQ(parts.amounts[sales], 3001);
  EXPECT_EQ(parts.lines[sales], 1);
  EXPECT_EQ(parts.amounts[tax], 680);
  EXPECT_EQ(parts.amounts[interest], 4);
  EXPECT_TRUE(parts.problems.empty());

  auto total = Read("完成工事高,1000000\n兼業事業売上高,2000000\n売上高合計,3500000\n");
  EXPECT_EQ(total.amounts[sales], 3500);
  EXPECT_EQ(total.lines[sales], 3);
}

// 貸倒引当金 of the current assets, printed as a deduction, is the entry's; the one
// under the fixed assets matches nothing.
TEST(StatementNames, AllowanceOfCurrentAssets) {
  auto import = Read(
      "科目名,金額\n流動資産\n完成工事未収入金,5000000\n貸倒引当金,△50000\n流動資産合計,4950000\n"
      "固定資産\n貸倒引当金,△7000\n");
  EXPECT_EQ(import.amounts[Item("貸倒引当金：", kPeriodBase)], 50);
  EXPECT_EQ(import.amounts[Item("完成工事未収入金", kPeriodBase)], 5000);
  ASSERT_EQ(import.unmatched.size(), 1u);
  EXPECT_EQ(import.unmatched[0].line, 7);
  EXPECT_TRUE(import.problems.empty());
}

// The columns come from a heading row where there is one; else the name is the
// first cell and the amount the next.
TEST(OnePeriodStatement, Columns) {
  auto headed = Read("コード,科目名,構成比,金額\n101,流動資産合計,40.0%,12000\n");
  EXPECT_EQ(headed.amounts[Item("流動資産：", kPeriodBase)], 12);
  auto bare = Read("101,流動資産合計,,12000,40.0%\n");
  EXPECT_EQ(bare.amounts[Item("流動資産：", kPeriodBase)], 12);
  EXPECT_EQ(bare.form, StatementForm::OnePeriod);
  EXPECT_EQ(bare.unit, StatementUnit::Yen);
}

TEST(OnePeriodStatement, IntoTheChosenColumn) {
  auto import = Read("純資産合計,300000\n流動資産合計,1000000\n受取手形,2000\n", StatementUnit::Yen,
                     kPeriodPrior1);
  EXPECT_EQ(import.amounts[Item("自己資本：", kPeriodPrior1)], 300);
  EXPECT_EQ(import.amounts[Item("受取手形：", kPeriodPrior1)], 2);
  EXPECT_FALSE(import.amounts[Item("自己資本：", kPeriodBase)]);
  ASSERT_EQ(import.unmatched.size(), 1u);
  EXPECT_TRUE(import.unmatched[0].noColumn);
  // Missing: the 前期 items the statement did not give, and nothing of other columns.
  const auto missing = MissingItems(import);
  for (int i : missing) EXPECT_EQ(kFinanceItems[i].period, kPeriodPrior1);
  EXPECT_EQ(missing.size(), 14u - 2u);
}

TEST(Refusals, ByRow) {
  struct Row {
    const char* csv;
    std::vector<Kind> kinds;
    std::vector<int> lines;
  };
  const Row rows[] = {
      {"", {Kind::NoItemRow}, {0}},
      {"現金預金,100\n建物,200\n", {Kind::NoItemRow}, {0}},
      {"科目,基準決算,前期,前々期\n現金,1,2,3\n", {Kind::NoItemRow}, {0}},
      {"流動資産合計,1000\n流動資産合計,2000\n", {Kind::FoundTwice}, {2}},
      {"完成工事高,1000\n売上高,x\n", {Kind::NotANumber}, {2}},
      {"科目,基準決算,前期,前々期\n流動資産,1,2,\n", {Kind::NoSuchColumn}, {2}},
      {"科目,基準決算,前期,前々期\n受取手形,1,2,3\n受取手形,1,,\n", {Kind::FoundTwice}, {3}},
      {"科目,基準決算,前期,前々期\n受取手形,1,99999999999,三\n",
       {Kind::OutOfRange, Kind::NotANumber},
       {2, 2}},
  };
  for (const Row& r : rows) {
    const auto import = Read(r.csv, StatementUnit::Thousand);
    EXPECT_EQ(Kinds(import), r.kinds) << r.csv;
    std::vector<int> lines;
    for (const auto& p : import.problems) lines.push_back(p.line);
    EXPECT_EQ(lines, r.lines) << r.csv;
    for (const auto& p : import.problems) EXPECT_FALSE(p.Describe().empty());
  }
  // A refused item is left out, whatever else the file gives.
  auto twice = Read("流動資産合計,1000\n固定資産合計,500\n流動資産合計,2000\n流動資産,1000\n");
  EXPECT_FALSE(twice.amounts[Item("流動資産：", kPeriodBase)]);
  EXPECT_EQ(twice.amounts[Item("固定資産：", kPeriodBase)], 0);
  // A statement may print a total twice (a heading carrying it): the same amount is no conflict.
  auto same = Read("流動資産,1000000\n流動資産合計,1000000\n");
  EXPECT_TRUE(same.problems.empty());
  EXPECT_EQ(same.amounts[Item("流動資産：", kPeriodBase)], 1000);
  EXPECT_NE(StatementProblem({Kind::FoundTwice, 3, "流動資産", "1", 1}).Describe().find("1行目"),
            std::string::npos);
}

// Example documents: the template written from a record reads back into the
// same entry, text for text, in CP932 and in UTF-8, tab- or comma-separated.
TEST(StatementTemplate, RoundTrip) {
  for (const char* name : {"aoba-kougyou.ktr", "matsukaze-koumuten.ktr", "yamabuki-kensetsu.ktr",
                           "wakakusa-kaitai.ktr"}) {
    auto record =
        LoadDocument(std::string(KTR_SOURCE_DIR) + "/examples/" + name, FileLayout::Current);
    ASSERT_TRUE(record) << name;
    const std::string csv = StatementsTemplateCsv(*record);
    std::string tabbed = csv;
    std::replace(tabbed.begin(), tabbed.end(), ',', '\t');
    for (const std::string& bytes : {csv, *Utf8ToCp932(csv), tabbed}) {
      const auto import = Read(bytes);
      EXPECT_EQ(import.form, StatementForm::Template);
      EXPECT_EQ(import.unit, StatementUnit::Thousand);
      EXPECT_TRUE(import.problems.empty()) << name;
      EXPECT_TRUE(import.unmatched.empty()) << name;
      const FinanceEntry entry = TakeFinanceEntry(*record);
      EXPECT_EQ(WithImportedAmounts(entry, import), entry) << name;
      for (int i = 0; i < kFinanceItemCount; ++i) {
        if (import.amounts[i]) {
          EXPECT_EQ(*import.amounts[i], ParseIntText(entry.items[i]));
        }
      }
    }
  }
}

TEST(StatementTemplate, WrittenRowsAndImportedTexts) {
  CInputData record;
  record.currentAssets = " 1,180,000";
  record.equityPrior1 = "-5,000";
  record.doubtfulAllowancePrior2 = "12";
  const std::string csv = StatementsTemplateCsv(record);
  EXPECT_TRUE(csv.starts_with("科目,基準決算,前期,前々期\n流動資産,1180000,,\n")) << csv;
  EXPECT_NE(csv.find("\n自己資本,,-5000,\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\n総 資 本,,,\n"), std::string::npos) << csv;
  EXPECT_TRUE(csv.ends_with("\n貸倒引当金,,,12\n")) << csv;

  // Changed amounts are written as the dialog regroups them; the rest keep their text.
  auto import = Read(
      "科目,基準決算,前期,前々期\n流動資産,1180000,,\n自己資本,1234567,7,\n"
      "貸倒引当金,,,0\n");
  const FinanceEntry entry = WithImportedAmounts(TakeFinanceEntry(record), import);
  EXPECT_EQ(entry.items[Item("流動資産：", kPeriodBase)], " 1,180,000");
  EXPECT_EQ(entry.items[Item("自己資本：", kPeriodBase)], " 1,234,567");
  EXPECT_EQ(entry.items[Item("自己資本：", kPeriodPrior1)], " 7");
  EXPECT_EQ(entry.items[Item("貸倒引当金：", kPeriodPrior2)], " 0");
  EXPECT_EQ(entry.items[Item("固定資産：", kPeriodBase)], "");
  // Every item of a template counts: those without a cell are missing.
  EXPECT_EQ(MissingItems(import).size(), 45u - 4u);
}

}  // namespace
}  // namespace ktr
