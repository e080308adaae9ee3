// The social dialog under today's rules: W1 to W8, each item only where the
// document's rules score it. Two columns keep it within a 1024 × 768 screen:
// W1 to W3 on the left, W4 to W8 on the right. Widgets are created in tab
// order, top to bottom, left column first.
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "data/date_text.h"
#include "entry/entry_edit.h"
#include "entry/soci_dlg.h"
#include "platform/qt/qt_text.h"
#include "scoring/rules.h"

namespace ktr {
namespace {

// ⑨ in the order of WorkLifeBalance.
constexpr std::string_view kWorkLifeBalanceTexts[] = {
    "なし",     "えるぼし1段階目", "えるぼし2段階目",  "えるぼし3段階目", "プラチナえるぼし",
    "くるみん", "トライくるみん",  "プラチナくるみん", "ユースエール",
};

// Width of a count box, in full-width characters.
constexpr double kNarrowChars = 5;

// Counts may be any non-negative 32-bit value; the same bounds apply to the 2008 text boxes in
// today's layout.
constexpr EntryEdit::Bounds kCount{0, std::numeric_limits<std::int32_t>::max()};

// Record choices are kChoiceYes (有, 加入) and kChoiceNo; the flags of
// today's items are 1 and 0.
struct YesNoIds {
  // The ids given to the two buttons, so checkedId() is the value to store without conversion.
  int yes, no;
};
constexpr YesNoIds kChoiceIds{kChoiceYes, kChoiceNo};
constexpr YesNoIds kFlagIds{1, 0};

// id is the button's id in its group, and name is appended to the group's name to form the
// button's object name.
struct Option {
  int id;
  std::string_view name;  // objectName suffix
  std::string_view text;
};

// One W frame: a grid of label, first button or box, second button or unit.
class Section {
 public:
  // Grid columns are 0 for the label, 1 and 2 for the inputs, and 3 for a unit or spare space.
  Section(const char* title, QWidget* dialog) : box_(new QGroupBox(Utf8ToQString(title), dialog)) {
    grid_ = new QGridLayout(box_);
    grid_->setHorizontalSpacing(10);
    grid_->setVerticalSpacing(3);
    grid_->setContentsMargins(8, 4, 8, 6);
    // Spare width goes after the inputs, not between them.
    grid_->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
  }

  QGroupBox* box() const { return box_; }

  // The sections of one column line their labels and first inputs up.
  static void AlignColumns(const std::vector<const Section*>& column) {
    // Takes the widest label and widest first input over the column's sections and makes them
    // every grid's minimum. For example, label widths of 200 and 150 give both grids a column 0 of
    // at least 200.
    int label = 0;
    int first = 0;
    for (const Section* s : column) {
      label = std::max(label, s->labelWidth_);
      first = std::max(first, s->firstWidth_);
    }
    for (const Section* s : column) {
      s->grid_->setColumnMinimumWidth(0, label);
      s->grid_->setColumnMinimumWidth(1, first);
    }
  }

  // A row of two buttons, the negative answer drawn (and reached) first.
  QButtonGroup* yesNo(std::string_view label, std::string_view name, std::string_view noText,
                      std::string_view yesText, YesNoIds ids, int checked) {
    // The no button is created first so that tab reaches it first, matching its place left of yes.
    addLabel(label);
    auto* no = new QRadioButton(Utf8ToQString(noText), box_);
    no->setObjectName(Utf8ToQString(name) + QStringLiteral("No"));
    auto* yes = new QRadioButton(Utf8ToQString(yesText), box_);
    yes->setObjectName(Utf8ToQString(name) + QStringLiteral("Yes"));
    auto* group = new QButtonGroup(box_);
    group->addButton(yes, ids.yes);
    group->addButton(no, ids.no);
    // A checked value matching neither id leaves both unchecked.
    if (QAbstractButton* b = group->button(checked)) b->setChecked(true);
    grid_->addWidget(no, row_, 1, Qt::AlignLeft);
    grid_->addWidget(yes, row_, 2, Qt::AlignLeft);
    // Only column 1 is measured for alignment, and the no button sits there.
    firstWidth_ = std::max(firstWidth_, no->sizeHint().width());
    ++row_;
    return group;
  }

  // A number box with its unit after it.
  EntryEdit* number(std::string_view label, std::string_view name, std::string_view caption,
                    const std::string& text, const QString& unit, EntryEdit::Bounds bounds,
                    double chars = kNarrowChars) {
    // Boxes wider than the narrow width, such as the research cost at 8 characters, span columns 1
    // and 2 and do not count towards the first column's width.
    addLabel(label);
    auto* edit = new EntryEdit(Utf8ToQString(name), Utf8ToQString(caption), EntryChars::DigitsPoint,
                               true, box_);
    edit->setRecordText(text);
    edit->setBounds(bounds);
    edit->setFixedWidth(WidthInChars(edit->font(), chars));
    if (chars > kNarrowChars) {
      // An amount box over both button columns, so the columns stay as narrow as the rest.
      grid_->addWidget(edit, row_, 1, 1, 2, Qt::AlignLeft);
      grid_->addWidget(new QLabel(unit, box_), row_, 3);
    } else {
      grid_->addWidget(edit, row_, 1);
      grid_->addWidget(new QLabel(unit, box_), row_, 2);
      // width() already equals the fixed width set above.
      firstWidth_ = std::max(firstWidth_, edit->width());
    }
    ++row_;
    return edit;
  }

  // Any other input right of its label, over both button columns.
  void wide(std::string_view label, QWidget* input) {
    // The input's width is not recorded, so it does not affect column alignment.
    addLabel(label);
    grid_->addWidget(input, row_++, 1, 1, 2, Qt::AlignLeft);
  }

  // A label on a row of its own and its choices on the row below, for
  // choices too wide for the columns; the row's layout takes more inputs.
  std::pair<QButtonGroup*, QHBoxLayout*> options(std::string_view label, std::string_view name,
                                                 std::initializer_list<Option> choices,
                                                 int checked) {
    // The label spans all four columns and the choices go on the next row, indented by 16; the
    // returned layout lets the caller append the declaration date.
    grid_->addWidget(new QLabel(Utf8ToQString(label), box_), row_++, 0, 1, 4);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(16, 0, 0, 0);
    line->setSpacing(12);
    auto* group = new QButtonGroup(box_);
    for (const Option& o : choices) {
      auto* b = new QRadioButton(Utf8ToQString(o.text), box_);
      b->setObjectName(Utf8ToQString(name) + Utf8ToQString(o.name));
      group->addButton(b, o.id);
      line->addWidget(b);
    }
    if (QAbstractButton* b = group->button(checked)) b->setChecked(true);
    grid_->addLayout(line, row_++, 0, 1, 4);
    return {group, line};
  }

 private:
  void addLabel(std::string_view label) {
    auto* l = new QLabel(Utf8ToQString(label), box_);
    grid_->addWidget(l, row_, 0);
    // The label's size hint is recorded for AlignColumns.
    labelWidth_ = std::max(labelWidth_, l->sizeHint().width());
  }

  QGroupBox* box_;
  QGridLayout* grid_;
  // The next free grid row; every add method advances it.
  int row_ = 0;
  int labelWidth_ = 0;
  int firstWidth_ = 0;
};

}  // namespace

void CSociDlg::buildTodaysLayout(const Rules& rules) {
  setFont(EntryDialogFont(10));
  const SocialPoints& k = rules.social;
  const SocialEntry& e = entry_;
  // Finds a 2008 choice's index by its name in kSocialChoices, returning -1 if the name is absent.
  const auto choice = [&](std::string_view field) {
    for (int i = 0; i < kSocialChoiceCount; ++i) {
      if (kSocialChoices[i].name == field) return i;
    }
    return -1;
  };
  // A 2008 choice in today's wording.
  const auto recordChoice = [&](Section& s, std::string_view field, std::string_view label,
                                std::string_view noText = "無", std::string_view yesText = "有") {
    const int i = choice(field);
    // Storing the group in choices_ is what makes storeEntry write its answer back to the same
    // index.
    choices_[i] = s.yesNo(label, field, noText, yesText, kChoiceIds, e.choices[i]);
  };
  const auto recordText = [&](Section& s, int t, std::string_view label, std::string_view caption,
                              const char* unit, double chars = kNarrowChars) {
    // Storing the box in edits_ is what makes storeEntry write its text back to texts[t].
    edits_[t] = s.number(label, kSocialTexts[t].name, caption, e.texts[t], Utf8ToQString(unit),
                         kCount, chars);
  };

  Section w1("W1　担い手の育成及び確保に関する取組の状況", this);
  // The insurance rows appear only when the rules score missing insurance.
  if (k.insuranceUnenrolled != 0) {
    recordChoice(w1, "employmentInsurance", "①雇用保険", "未加入", "加入・適用除外");
    if (k.healthAndPensionApart) {
      // Until the split answers have been stored, both buttons start from the combined 2008
      // answer; a combined yes shows 加入 on both rows.
      const std::int32_t combined = e.choices[choice("healthPensionInsurance")];
      healthInsurance_ = w1.yesNo("②健康保険", "healthInsurance", "未加入", "加入・適用除外",
                                  kChoiceIds, e.insuranceSplit ? e.healthInsurance : combined);
      pensionInsurance_ = w1.yesNo("③厚生年金保険", "pensionInsurance", "未加入", "加入・適用除外",
                                   kChoiceIds, e.insuranceSplit ? e.pensionInsurance : combined);
    } else {
      recordChoice(w1, "healthPensionInsurance", "②③健康保険・厚生年金保険", "未加入",
                   "加入・適用除外");
    }
  }
  recordChoice(w1, "retirementMutualAid", "④建設業退職金共済制度");
  recordChoice(w1, "retirementPlan", "⑤退職一時金制度・企業年金制度");
  recordChoice(w1, "extraAccidentInsurance", "⑥法定外労働災害補償制度");
  // The three counts always appear together, which lets checkEntry compare them without testing
  // technicalStaff_.
  if (k.youngStaffShare != 0 || k.newYoungStaffShare != 0) {
    const QString persons = QString::fromUtf8("人");
    technicalStaff_ = w1.number("⑦技術職員数", "technicalStaffCount", "技術職員数",
                                e.technicalStaffCount, persons, kCount);
    youngStaff_ = w1.number("　うち35歳未満", "youngStaffCount", "うち35歳未満", e.youngStaffCount,
                            persons, kCount);
    newYoungStaff_ = w1.number("　うち新規の35歳未満", "newYoungStaffCount", "うち新規の35歳未満",
                               e.newYoungStaffCount, persons, kCount);
  }
  if (k.knowledgeMaximum > 0) {
    knowledgePoints_ =
        w1.number("⑧知識及び技術又は技能の向上", "knowledgePoints", "知識及び技術又は技能の向上",
                  e.knowledgePoints, QString::fromUtf8("0～%1点").arg(k.knowledgeMaximum),
                  {0, k.knowledgeMaximum});
  }
  // The combo box is shown only when some level scores nonzero points.
  if (std::any_of(k.workLifeBalance.begin(), k.workLifeBalance.end(), [](int p) { return p; })) {
    workLifeBalance_ = new QComboBox(w1.box());
    workLifeBalance_->setObjectName(QStringLiteral("workLifeBalance"));
    for (int v = 0; v < static_cast<int>(std::size(kWorkLifeBalanceTexts)); ++v) {
      workLifeBalance_->addItem(Utf8ToQString(kWorkLifeBalanceTexts[v]), v);
    }
    // Each item's data is its index, so findData maps the stored value to its entry.
    workLifeBalance_->setCurrentIndex(
        workLifeBalance_->findData(static_cast<int>(e.workLifeBalance)));
    w1.wide("⑨ワーク・ライフ・バランス", workLifeBalance_);
  }
  if (std::any_of(k.ccus.begin(), k.ccus.end(), [](int p) { return p; })) {
    // Only the button group is kept; this row has no further inputs.
    ccus_ =
        w1.options(
              "⑩建設工事の就業履歴の蓄積（CCUS）", "ccus",
              {{static_cast<int>(CcusMeasure::AllConstructionWorks), "AllConstructionWorks",
                "全ての建設工事"},
               {static_cast<int>(CcusMeasure::AllPublicWorks), "AllPublicWorks", "全ての公共工事"},
               {static_cast<int>(CcusMeasure::None), "None", "なし"}},
              static_cast<int>(e.ccus))
            .first;
  }
  if (k.selfDeclaration != 0) {
    auto [group, line] = w1.options(
        "建設技能者を大切にする企業の自主宣言", "selfDeclaration",
        {{static_cast<int>(SelfDeclaration::None), "None", "なし"},
         {static_cast<int>(SelfDeclaration::AsPrime), "AsPrime", "元請として"},
         {static_cast<int>(SelfDeclaration::AsSubcontractor), "AsSubcontractor", "下請として"}},
        static_cast<int>(e.selfDeclaration));
    selfDeclaration_ = group;
    declarationDate_ =
        new EntryEdit(QStringLiteral("declarationDate"), QString::fromUtf8("自主宣言の宣言日"),
                      EntryChars::Date, false, w1.box());
    // The stored date is shown as formatted text and read back with DateOf.
    declarationDate_->setText(QString::fromStdString(FormatDateText(e.declarationDate)));
    declarationDate_->setFixedWidth(WidthInChars(declarationDate_->font(), 6.5));
    line->addSpacing(8);
    line->addWidget(new QLabel(Utf8ToQString("宣言日"), w1.box()));
    line->addWidget(declarationDate_);
    line->addStretch(1);
  }

  Section w2("W2　営業継続の状況", this);
  // Text 0 is the years in business, the same slot the 2008 layout uses.
  recordText(w2, 0, "営業年数", "営業年数", "年");
  if (k.rehabilitation != 0) {
    rehabilitation_ = w2.yesNo("民事再生法・会社更生法の手続中", "rehabilitation", "無", "有",
                               kFlagIds, e.rehabilitation != 0 ? 1 : 0);
  }
  Section w3("W3　防災活動への貢献の状況", this);
  recordChoice(w3, "disasterAgreement", "防災協定の締結");

  Section w4("W4　法令遵守の状況", this);
  recordChoice(w4, "businessSuspension", "営業停止処分");
  recordChoice(w4, "instructionOrder", "指示処分");
  Section w5("W5　建設業の経理の状況", this);
  recordChoice(w5, "accountingAuditor", "会計監査人の設置");
  recordChoice(w5, "accountingAdvisor", "会計参与の設置");
  recordChoice(w5, "internalAudit", "経理処理の適正の確認（自主監査）");
  recordText(w5, 1, "公認会計士等の数", "公認会計士等の数", "人");
  recordText(w5, 2, "二級登録経理試験合格者の数", "二級登録経理試験合格者の数", "人");
  Section w6("W6　研究開発の状況", this);
  recordText(w6, 3, "研究開発費", "研究開発費", "千円", 8);

  // Constructed only when the rules score W7; an empty optional leaves machineCount_ null for
  // storeEntry to skip.
  std::optional<Section> w7;
  if (!k.machinePoints.empty()) {
    w7.emplace("W7　建設機械の保有状況", this);
    machineCount_ = w7->number("建設機械の保有台数", "machineCount", "建設機械の保有台数",
                               e.machineCount, QString::fromUtf8("台"), kCount);
  }
  std::optional<Section> w8;
  if (k.iso9001 != 0 || k.iso14001 != 0 || k.ecoAction21 != 0) {
    w8.emplace("W8　国際標準化機構が定めた規格等", this);
    const auto flag = [&](std::int32_t points, std::string_view label, std::string_view name,
                          std::int32_t value) {
      // A standard the rules give no points gets no row and a null pointer.
      return points != 0 ? w8->yesNo(label, name, "無", "有", kFlagIds, value != 0 ? 1 : 0)
                         : nullptr;
    };
    iso9001_ = flag(k.iso9001, "ISO9001", "iso9001", e.iso9001);
    iso14001_ = flag(k.iso14001, "ISO14001", "iso14001", e.iso14001);
    ecoAction21_ = flag(k.ecoAction21, "エコアクション21", "ecoAction21", e.ecoAction21);
  }

  // W7 and W8 join the right column only when they exist.
  std::vector<const Section*> left = {&w1, &w2, &w3};
  std::vector<const Section*> right = {&w4, &w5, &w6};
  if (w7) right.push_back(&*w7);
  if (w8) right.push_back(&*w8);
  auto* columns = new QHBoxLayout;
  columns->setSpacing(12);
  for (const auto* column : {&left, &right}) {
    // Each column is aligned on its own, so the left and right label columns may differ in width.
    Section::AlignColumns(*column);
    auto* boxes = new QVBoxLayout;
    for (const Section* section : *column) boxes->addWidget(section->box());
    boxes->addStretch(1);
    columns->addLayout(boxes);
  }

  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(12, 10, 12, 8);
  top->addLayout(columns);
  top->addLayout(makeButtonRow());
  // The dialog takes the size of its two columns and the button row and cannot be resized.
  top->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace ktr
