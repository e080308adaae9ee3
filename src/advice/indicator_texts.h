// The fixed texts of page 3-5, which explains the eight indicators of Y:
// per indicator a heading and a run of explanation pieces, grouped under
// the four section headings. Texts are UTF-8.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace ktr {

enum class PieceKind {
  Text,            // black running text
  Figure,          // a fixed figure, emphasised in blue
  Break,           // the next line of the block
  CompanyValue,    // "我社は約" + the company's own value, only with the statements entered
  Amount,          // the company's amount in 万円, emphasised in red
  HundredMillion,  // the same amount in 億円 with three decimals, emphasised in black
};

// Amounts of the absolute-strength blocks.
enum class CompanyAmount { None, CashFlowBase, CashFlowPrevious, CashFlowAverage, Retained };

struct ExplanationPiece {
  PieceKind kind;
  std::string_view text = {};
  CompanyAmount amount = CompanyAmount::None;
};

// How the company's value is put: in its unit with one decimal, or per one
// million yen with the ratio after it.
enum class ValueForm { Unit, PerMillion };

struct IndicatorExplanation {
  std::string_view heading;
  ValueForm form;
  std::string_view unit;  // for ValueForm::Unit
  std::span<const ExplanationPiece> pieces;
};

namespace indicator_text_detail {
using P = ExplanationPiece;
using K = PieceKind;
using A = CompanyAmount;

inline constexpr P kX1[] = {
    {K::Break},
    {K::Text,
     "今回の改正で重要とされた項目です。固定経費の利息を支払っては儲からない、"
     "利息の負担が大きい会社は安定性がないと大きく決め付けて評点をします。"},
    {K::Break},
    {K::Text, "正味の純支払利息が売上高"},
    {K::Figure, " 100"},
    {K::Text, "に対しての負担割合をみます。"},
    {K::CompanyValue},
    {K::Break},
    {K::Text,
     "預金をして預金と借入金の割合を良くし支払利息を少なくしましょう。"
     "銀行はこれを預貸率といいます。預貸率は下記のＣに近い方が良く、利息も安くなります。"},
    {K::Break},
    {K::Text, "Ａ．利息が高くなる会社　　借入金"},
    {K::Figure, " 100"},
    {K::Text, "に対して預金"},
    {K::Figure, "５"},
    {K::Text, "以下の会社"},
    {K::Break},
    {K::Text, "Ｂ．普通の会社　　　　　　借入金"},
    {K::Figure, " 100"},
    {K::Text, "に対して預金"},
    {K::Figure, "10"},
    {K::Text, "程度の会社"},
    {K::Break},
    {K::Text, "Ｃ．利息が安くなる会社　　借入金"},
    {K::Figure, " 100"},
    {K::Text, "に対して預金"},
    {K::Figure, "20"},
    {K::Text, "以上の会社"},
};

inline constexpr P kX2[] = {
    {K::Break},
    {K::Text,
     "改正前の有利子負債だけを対象とするのではなく、債務総額が売上の何ヶ月分に相当するか、"
     "これが少ないほど良い事になります。"},
    {K::CompanyValue},
};

inline constexpr P kX3[] = {
    {K::Break},
    {K::Text, "経営に投下された資金（他人資本（借入金等）と自己資本の合計）に対する売上総利益を"},
    {K::Figure, " 100万円"},
    {K::Text, "あたりいくらあげたかを示します。"},
    {K::CompanyValue},
    {K::Break},
    {K::Figure, "10"},
    {K::Text, "年物の国債でも"},
    {K::Figure, "２％"},
    {K::Text, "は利息をくれます。借入をすると"},
    {K::Figure, "２％～３％"},
    {K::Text, "は利息を支払います。商売に使ったお金、資金の利回りは良いですか？"},
};

inline constexpr P kX4[] = {
    {K::Break},
    {K::Text,
     "会社の利益性を示す大事な指標です。営業活動から得られる利益だけでなく、"
     "会社全体での利益である経常利益で、売上高"},
    {K::Figure, " 100万円"},
    {K::Text, "あたりいくらの利益をあげたかを示します。"},
    {K::CompanyValue},
};

inline constexpr P kX5[] = {
    {K::Break},
    {K::Text, "固定資産"},
    {K::Figure, " 100万円"},
    {K::Text, "に対して自己資本がどれ位の割合を占めているかということを示します。"},
    {K::CompanyValue},
};

inline constexpr P kX6[] = {
    {K::Break},
    {K::Text,
     "会社の経営に使われている総資本が大きくても、他人資本（支払債務）が多くて、"
     "自己資本が少ないと、いつ、安定性が壊れるかわかりません。"},
    {K::Figure, "50％"},
    {K::Text, "以上を望みます。"},
    {K::CompanyValue},
};

inline constexpr P kX7[] = {
    {K::Break},
    {K::Text,
     "営業キャッシュフローについては絶対額で評価されます。"
     "我社の当期営業キャッシュフローは、約"},
    {K::Amount, {}, A::CashFlowBase},
    {K::Text, "、前期営業キャッシュフローは、約"},
    {K::Amount, {}, A::CashFlowPrevious},
    {K::Text, "、平均すると約"},
    {K::Amount, {}, A::CashFlowAverage},
    {K::Text, "（"},
    {K::HundredMillion, {}, A::CashFlowAverage},
    {K::Text, "）です。"},
};

inline constexpr P kX8[] = {
    {K::Break},
    {K::Text, "利益剰余金についても絶対額で評価されます。我社の利益剰余金は、約"},
    {K::Amount, {}, A::Retained},
    {K::Text, "（"},
    {K::HundredMillion, {}, A::Retained},
    {K::Text, "）です。"},
};
}  // namespace indicator_text_detail

// x1..x8 in order.
inline constexpr std::array<IndicatorExplanation, 8> kIndicatorExplanations{{
    {"純支払利息比率（Ｘ１）　　Ｙ評点への寄与度　29.9％", ValueForm::Unit, "％",
     indicator_text_detail::kX1},
    {"負債回転期間（Ｘ２）　　Ｙ評点への寄与度　11.4％", ValueForm::Unit, "ヶ月",
     indicator_text_detail::kX2},
    {"総資本売上総利益率（Ｘ３）　　Ｙ評点への寄与度　21.4％", ValueForm::PerMillion, "",
     indicator_text_detail::kX3},
    {"売上高経常利益率（Ｘ４）　　Ｙ評点への寄与度　 5.7％", ValueForm::PerMillion, "",
     indicator_text_detail::kX4},
    {"自己資本対固定資産比率（Ｘ５）　　Ｙ評点への寄与度　 6.8％", ValueForm::PerMillion, "",
     indicator_text_detail::kX5},
    {"自己資本比率（Ｘ６）　　Ｙ評点への寄与度　14.6％", ValueForm::Unit, "％",
     indicator_text_detail::kX6},
    {"営業キャッシュフロー（Ｘ７）　　Ｙ評点への寄与度　 5.7％", ValueForm::Unit, "",
     indicator_text_detail::kX7},
    {"利益剰余金（Ｘ８）　　Ｙ評点への寄与度　 4.4％", ValueForm::Unit, "",
     indicator_text_detail::kX8},
}};

struct IndicatorSection {
  int sheet;  // 1 or 2
  std::string_view title;
  int first;  // indicators first..last, 0-based
  int last;
};

inline constexpr std::array<IndicatorSection, 4> kIndicatorSections{{
    {1, "負荷抵抗力の分析指標について、", 0, 1},
    {1, "収益性・効率性の分析指標について、", 2, 3},
    {1, "財務健全性の分析指標について、", 4, 5},
    {2, "絶対的力量の分析指標について、", 6, 7},
}};

}  // namespace ktr
