// The commands of the window: ids, menu texts, accelerators, status-bar
// prompts, tooltips and the rule that enables or checks each one; the two
// menu layouts (no document open / a document open) and the toolbar order.
// MainFrame builds every menu, action and button from these tables.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/entry_transfer.h"
#include "data/input_data.h"

namespace ktr {

namespace cmd {
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kRecentFiles = 57616;
inline constexpr int kAbout = 57664;
inline constexpr int kExit = 57665;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kPrintAdjust = 32835;
inline constexpr int kPasswordRegister = 32819;
inline constexpr int kOpenPreviousLayout = 32842;
inline constexpr int kPreviousPage = 32832;
inline constexpr int kNextPage = 32833;
inline constexpr int kEntryCompany = 32771;
inline constexpr int kEntryFinance = 32816;
inline constexpr int kEntrySocial = 32772;
// The rule set and the entries of today's rules.
inline constexpr int kEntryRules = kRuleSetEntryCommand;
inline constexpr int kEntryCapitalLoans = kCapitalLoanEntryCommand;
inline constexpr int kEntryDemolition = kDemolitionEntryCommand;
inline constexpr int kEntryStatementImport = kStatementImportCommand;
// PDF export of the page shown and of the whole report, numbered apart from
// the commands above.
inline constexpr int kExportPagePdf = 32900;
inline constexpr int kExportReportPdf = 32901;
// Zoom of the page window (the screen only, never print or PDF).
inline constexpr int kZoomIn = 32940;
inline constexpr int kZoomOut = 32941;
inline constexpr int kZoomActualSize = 32942;
// The commands over several documents.
inline constexpr int kCompareDocuments = 32902;
inline constexpr int kTrendDocuments = 32903;
inline constexpr int kClientList = 32904;
}  // namespace cmd

enum class UpdateRule {
  Always,      // enabled whenever it can be reached
  Document,    // enabled while a document window is active
  Page,        // the page model of the active view decides (page commands, 前へ, 後へ)
  Entry,       // enabled with a document whose rules have the entry; checked once registered
  RecentFile,  // enabled while the recent-file list has entries
  Toggle,      // checkable: shows or hides a bar
};

struct CommandInfo {
  int id;
  std::string_view text;      // menu text, UTF-8; the accelerator is shown by the menu
  std::string_view shortcut;  // QKeySequence text, empty for none
  std::string_view prompt;    // status-bar prompt
  std::string_view tooltip;   // toolbar tooltip, empty for commands without a button
  UpdateRule rule;
};

// clang-format off
inline constexpr auto kCommands = std::to_array<CommandInfo>({
    {cmd::kFileNew,            "新規作成(&N)",            "Ctrl+N", "新しい文書を作成します", "新規作成", UpdateRule::Always},
    {cmd::kFileOpen,           "開く(&O)...",             "Ctrl+O", "保存してある文書を開きます", "開く", UpdateRule::Always},
    {cmd::kOpenPreviousLayout, "旧バージョンデータを開く", "",      "旧バージョンデータを開く", "", UpdateRule::Always},
    {cmd::kFileClose,          "閉じる(&C)",              "",       "作業中の文書を閉じます", "", UpdateRule::Document},
    {cmd::kFileSave,           "上書き保存(&S)",          "Ctrl+S", "作業中の文書を上書き保存します", "上書き保存", UpdateRule::Document},
    {cmd::kFileSaveAs,         "名前を付けて保存(&A)...", "",       "作業中の文書に名前を付けて保存します", "", UpdateRule::Document},
    {cmd::kExportPagePdf,      "PDF出力...",              "",       "表示中のページをPDFファイルに書き出します", "", UpdateRule::Document},
    {cmd::kExportReportPdf,    "全ページPDF出力...",      "",       "全てのページをPDFファイルに書き出します", "", UpdateRule::Document},
    {cmd::kCompareDocuments,   "前期比較...",             "",       "別の期の文書を選び、この文書と並べて比較します", "", UpdateRule::Document},
    {cmd::kTrendDocuments,     "推移...",                 "",       "同じ会社の文書を選び、総合評定値Ｐの推移を表示します", "", UpdateRule::Always},
    {cmd::kClientList,         "顧客一覧",                "",       "フォルダにある文書を一覧にします", "", UpdateRule::Always},
    {cmd::kPrint,              "印刷(&P)...",             "Ctrl+P", "表示中のページを印刷します", "印刷", UpdateRule::Document},
    {cmd::kPrintPreview,       "印刷ﾌﾟﾚﾋﾞｭｰ(&V)",         "",       "印刷イメージを表示します", "", UpdateRule::Document},
    {cmd::kPrintSetup,         "ﾌﾟﾘﾝﾀの設定(&R)...",      "",       "プリンタと印刷の設定を変更します", "", UpdateRule::Always},
    {cmd::kPrintAdjust,        "印字調整",                "",       "印字位置を調整します", "", UpdateRule::Document},
    {cmd::kRecentFiles,        "最新のﾌｧｲﾙ",              "",       "最近使った文書を開きます", "", UpdateRule::RecentFile},
    {cmd::kPasswordRegister,   "パスワード登録",          "",       "起動時のパスワードを登録、変更、解除します", "", UpdateRule::Always},
    {cmd::kExit,               "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)",     "",       "アプリケーションを終了します", "", UpdateRule::Always},
    {cmd::kViewToolbar,        "ﾂｰﾙ ﾊﾞｰ(&T)",             "",       "ツールバーの表示と非表示を切り替えます", "", UpdateRule::Toggle},
    {cmd::kViewStatusBar,      "ｽﾃｰﾀｽ ﾊﾞｰ(&S)",           "",       "ステータスバーの表示と非表示を切り替えます", "", UpdateRule::Toggle},
    {cmd::kZoomIn,             "拡大",                    "Ctrl++", "ページを拡大して表示します", "", UpdateRule::Document},
    {cmd::kZoomOut,            "縮小",                    "Ctrl+-", "ページを縮小して表示します", "", UpdateRule::Document},
    {cmd::kZoomActualSize,     "100%",                    "Ctrl+0", "ページを元の大きさで表示します", "", UpdateRule::Document},
    {cmd::kWindowCascade,      "重ねて表示(&C)",          "",       "ウィンドウを重ねて表示します", "", UpdateRule::Document},
    {cmd::kWindowTile,         "並べて表示(&T)",          "",       "ウィンドウを並べて表示します", "", UpdateRule::Document},
    {cmd::kAbout,              "ﾊﾞｰｼﾞｮﾝ情報(&A)...",      "",       "プログラムの名前とバージョンを表示します", "バージョン情報", UpdateRule::Always},
    {cmd::kEntryRules,         "審　　査　　基　　準",    "",       "適用する審査基準と審査基準日、申請日を選びます", "", UpdateRule::Entry},
    {cmd::kEntryCompany,       "商号・職員数等",          "",       "商号・職員数等を入力します", "", UpdateRule::Entry},
    {cmd::kEntryFinance,       "経　　営　　状　　況",    "",       "経営状況を入力します", "", UpdateRule::Entry},
    {cmd::kEntryStatementImport, "決算書の取り込み...",   "",       "決算書のCSVファイルから経営状況の金額を取り込みます", "", UpdateRule::Document},
    {cmd::kEntrySocial,        "社　　　　会　　　　性",  "",       "社会性を入力します", "", UpdateRule::Entry},
    {cmd::kEntryCapitalLoans,  "資本性借入金",            "",       "資本性借入金の残高と残存期間を入力します", "", UpdateRule::Entry},
    {32775, "表1 (平均完成工事高：2年、自己資本額：基準日)", "", "試算表1を出力", "試算表1", UpdateRule::Page},
    {32824, "表2 (平均完成工事高：2年、自己資本額：2年平均)", "", "試算表2を出力", "試算表2", UpdateRule::Page},
    {32825, "表3 (平均完成工事高：3年、自己資本額：基準日)", "", "試算表3を出力", "試算表3", UpdateRule::Page},
    {32826, "表4 (平均完成工事高：3年、自己資本額：2年平均)", "", "試算表4を出力", "試算表4", UpdateRule::Page},
    {32818, "経営状況科目の内訳",                       "", "経営状況科目の内訳を出力", "", UpdateRule::Page},
    {32820, "２．社会性等に関するアドバイス",           "", "社会性等に関するアドバイスを出力", "", UpdateRule::Page},
    {32821, "３－１．収益性・効率性に関するアドバイス", "", "収益性・効率性に関するアドバイスを出力", "", UpdateRule::Page},
    {32823, "３－２．絶対的力量に関するアドバイス",     "", "絶対的力量に関するアドバイスを出力", "", UpdateRule::Page},
    {32828, "３－３．支払利息に関するアドバイス",       "", "支払利息に関するアドバイスを出力", "", UpdateRule::Page},
    {32829, "３－４．自己資本に関するアドバイス",       "", "自己資本に関するアドバイスを出力", "", UpdateRule::Page},
    {32834, "３－５．経営状況の各分析指標について",     "", "経営状況の各分析指標についてを出力", "", UpdateRule::Page},
    {32809, "４－１．１．経営規模Ｘに関するアドバイス", "", "ｱﾄﾞﾊﾞｲｽ 一を出力", "ｱﾄﾞﾊﾞｲｽ(工事 一)", UpdateRule::Page},
    {32836, "４－１．２．技術職員数Ｚに関するアドバイス", "", "技術職員数Ｚに関するアドバイスを出力", "", UpdateRule::Page},
    {32810, "４－２．１．経営規模Ｘに関するアドバイス", "", "ｱﾄﾞﾊﾞｲｽ 一を出力", "ｱﾄﾞﾊﾞｲｽ(工事 二)", UpdateRule::Page},
    {32838, "４－２．２．技術職員数Ｚに関するアドバイス", "", "技術職員数Ｚに関するアドバイスを出力", "", UpdateRule::Page},
    {32781, "４－３．１．経営規模Ｘに関するアドバイス", "", "ｱﾄﾞﾊﾞｲｽ 一を出力", "ｱﾄﾞﾊﾞｲｽ(工事 三)", UpdateRule::Page},
    {32839, "４－３．２．技術職員数Ｚに関するアドバイス", "", "技術職員数Ｚに関するアドバイスを出力", "", UpdateRule::Page},
    {32811, "４－４．１．経営規模Ｘに関するアドバイス", "", "ｱﾄﾞﾊﾞｲｽ 一を出力", "ｱﾄﾞﾊﾞｲｽ(工事 四)", UpdateRule::Page},
    {32840, "４－４．２．技術職員数Ｚに関するアドバイス", "", "技術職員数Ｚに関するアドバイスを出力", "", UpdateRule::Page},
    {32815, "４－５．１．経営規模Ｘに関するアドバイス", "", "経営規模Ｘに関するアドバイスを出力", "", UpdateRule::Page},
    {32841, "４－５．２．技術職員数Ｚに関するアドバイス", "", "技術職員数Ｚに関するアドバイスを出力", "", UpdateRule::Page},
    {cmd::kPreviousPage,       "前へ",                    "",       "前へ", "前へ", UpdateRule::Page},
    {cmd::kNextPage,           "後へ",                    "",       "後へ", "後へ", UpdateRule::Page},
});
// clang-format on

// One entry of a menu layout, read top to bottom.
enum class MenuItemKind {
  Popup,  // opens a sub-menu titled text; closed by End
  End,
  Command,  // the command id; a text here replaces the command's own in this menu
  Separator,
  WorkTypes,  // one item per work-type entry dialog
  Recent,     // the recent-file entries (or the disabled 最新のﾌｧｲﾙ when there are none)
  Windows,    // the list of document windows
};

struct MenuItem {
  MenuItemKind kind;
  int id = 0;
  std::string_view text = {};
};

namespace menu_layout {
using enum MenuItemKind;

// Menu while no document is open.
// clang-format off
inline constexpr auto kMenuNoDocument = std::to_array<MenuItem>({
    {Popup, 0, "ﾌｧｲﾙ(&F)"},
      {Command, cmd::kFileNew}, {Command, cmd::kFileOpen}, {Command, cmd::kOpenPreviousLayout},
      {Separator}, {Command, cmd::kPrintSetup},
      {Separator}, {Command, cmd::kTrendDocuments}, {Command, cmd::kClientList},
      {Separator}, {Recent}, {Separator},
      {Command, cmd::kExit},
    {End},
    {Popup, 0, "表示(&V)"}, {Command, cmd::kViewToolbar}, {Command, cmd::kViewStatusBar}, {End},
    {Popup, 0, "ﾍﾙﾌﾟ(&H)"}, {Command, cmd::kAbout, "ﾊﾞｰｼﾞｮﾝ情報(KTR)(&A)..."}, {End},
});

// Menu while a document is open.
inline constexpr auto kMenuDocument = std::to_array<MenuItem>({
    {Popup, 0, "ﾌｧｲﾙ(&F)"},
      {Command, cmd::kFileNew}, {Command, cmd::kFileOpen}, {Command, cmd::kOpenPreviousLayout},
      {Command, cmd::kFileClose}, {Command, cmd::kFileSave}, {Command, cmd::kFileSaveAs},
      {Separator}, {Command, cmd::kPrint}, {Command, cmd::kPrintPreview},
      {Command, cmd::kPrintSetup}, {Command, cmd::kPrintAdjust},
      {Separator}, {Command, cmd::kExportPagePdf}, {Command, cmd::kExportReportPdf},
      {Separator}, {Command, cmd::kCompareDocuments}, {Command, cmd::kTrendDocuments},
      {Command, cmd::kClientList},
      {Separator}, {Recent}, {Separator}, {Command, cmd::kPasswordRegister},
      {Separator}, {Command, cmd::kExit},
    {End},
    {Popup, 0, "データ入力(&D)"},
      {Command, cmd::kEntryRules}, {Separator},
      {Command, cmd::kEntryCompany}, {Command, cmd::kEntryFinance},
      {Command, cmd::kEntryStatementImport},
      {Command, cmd::kEntryCapitalLoans}, {Command, cmd::kEntrySocial},
      {Popup, 0, "工　　事　　種　　類"}, {WorkTypes}, {End},
    {End},
    {Popup, 0, "試算表(&T)"},
      {Command, 32775}, {Command, 32824}, {Command, 32825}, {Command, 32826},
      {Separator}, {Command, 32818},
    {End},
    {Popup, 0, "アドバイス(&A)"},
      {Command, 32820}, {Separator},
      {Command, 32821}, {Command, 32823}, {Command, 32828}, {Command, 32829}, {Command, 32834},
      {Separator},
      {Popup, 0, "４－１．工事 一"}, {Command, 32809}, {Command, 32836}, {End},
      {Popup, 0, "４－２．工事 二"}, {Command, 32810}, {Command, 32838}, {End},
      {Popup, 0, "４－３．工事 三"}, {Command, 32781}, {Command, 32839}, {End},
      {Popup, 0, "４－４．工事 四"}, {Command, 32811}, {Command, 32840}, {End},
      {Popup, 0, "４－５．工事 五"}, {Command, 32815}, {Command, 32841}, {End},
    {End},
    {Popup, 0, "表示(&V)"}, {Command, cmd::kViewToolbar}, {Command, cmd::kViewStatusBar},
      {Separator}, {Command, cmd::kZoomIn}, {Command, cmd::kZoomOut},
      {Command, cmd::kZoomActualSize},
    {End},
    {Popup, 0, "ｳｨﾝﾄﾞｳ(&W)"},
      {Command, cmd::kWindowCascade}, {Command, cmd::kWindowTile}, {Separator}, {Windows},
    {End},
    {Popup, 0, "ﾍﾙﾌﾟ(&H)"}, {Command, cmd::kAbout}, {End},
});
// clang-format on

}  // namespace menu_layout

using menu_layout::kMenuDocument;
using menu_layout::kMenuNoDocument;

// Toolbar buttons, 0 standing for a separator.
// clang-format off
inline constexpr auto kToolbar = std::to_array<int>({
    cmd::kFileNew, 0, cmd::kFileOpen, 0, cmd::kFileSave, 0,
    32775, 0, 32824, 0, 32825, 0, 32826, 0,
    cmd::kPreviousPage, 0, cmd::kNextPage, 0,
    cmd::kPrint, 0, cmd::kAbout});
// clang-format on

inline constexpr int kRecentFileCount = 4;

const CommandInfo* FindCommand(int id);

// The command of each work-type entry dialog and its menu text, e.g.
// "010:土     木     一     式", in code order: the 29 dialogs of 2008 with
// 解体 (290) after 清掃施設 (280).
struct WorkTypeMenuEntry {
  int commandId;
  std::string text;  // UTF-8
  int firstSlot;     // the slot whose registered flag checks the item
};
inline constexpr int kWorkTypeMenuEntryCount = kWorkTypeDialogCount + 1;
const std::array<WorkTypeMenuEntry, kWorkTypeMenuEntryCount>& WorkTypeMenuEntries();

// Whether a data-entry command's entry is registered in the record: its
// menu item then carries a check mark. False for other commands.
bool EntryRegistered(const CInputData& record, int commandId);

// Whether the record's rules have the entry of a data-entry command (解体 and
// the capital-type loans exist only under today's rules). True for the others.
bool EntryAvailable(const CInputData& record, int commandId);

}  // namespace ktr
