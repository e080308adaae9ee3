/*
 * Entry point of ktr-report: answers --help and --version on their own, otherwise looks up the
 * first argument in the command table and hands the remaining arguments to that command as Args.
 * Each path that prints to standard output runs inside a CheckedStandardOutput, and the status
 * passed through its Finish is the exit status. A missing or unknown command is reported on
 * standard error with exit status 2.
 */
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/cli.h"
#include "cli/standard_output.h"

namespace {

struct CommandEntry {
  const char* name;
  ktr::cli::Command run;
  const char* usage;  // for --help; each command prints its own when its arguments do not fit
};

// The order of this table is the order of the help text and of the command list in error messages.
constexpr CommandEntry kCommands[] = {
    {"dump", ktr::cli::DumpCommand, "dump FILE [--old-layout]\n      記録を JSON で出力"},
    {"load", ktr::cli::LoadCommand,
     "load (IN.json | -) OUT\n      JSON (dump の出力) から文書ファイルを作成"},
    {"convert", ktr::cli::ConvertCommand,
     "convert IN OUT [--old-layout]\n      読み込んで現在の形式で保存"},
    {"scores", ktr::cli::ScoresCommand,
     "scores FILE [--old-layout] [--rules 2008|R5.8|R8.7]\n      評点を JSON で出力"},
    {"summary", ktr::cli::SummaryCommand,
     "summary FILE... [--csv] [--old-layout]\n      会社・工事種類ごとの最高の P の一覧"},
    {"render", ktr::cli::RenderCommand,
     "render FILE --page ID [--sheet N] (--pdf OUT | --png OUT [--dpi N]) [--old-layout]\n"
     "      一つのページの一枚を PDF または PNG に出力"},
    {"report", ktr::cli::ReportCommand,
     "report FILE --pdf OUT [--old-layout]\n      報告書の全ページを一つの A4 PDF に出力"},
    {"statements", ktr::cli::StatementsCommand,
     "statements FILE [--csv] [--old-layout]\n      決算書の項目を一覧 (--csv "
     "で取り込み用のひな形)"},
    {"import-statements", ktr::cli::ImportStatementsCommand,
     "import-statements FILE CSV OUT [--period base|prior1|prior2] [--unit yen|thousand]\n"
     "      [--old-layout]\n"
     "      決算書の CSV を取り込んだ文書ファイルを作成"},
    {"compare", ktr::cli::CompareCommand,
     "compare OLD NEW [--pdf OUT | --csv] [--rules 2008|R5.8|R8.7] [--old-layout]\n"
     "      二つの期の評点を比べる (前期比較表)"},
    {"trend", ktr::cli::TrendCommand,
     "trend FILE... [--pdf OUT | --csv] [--rules 2008|R5.8|R8.7] [--old-layout]\n"
     "      審査基準日の順に最高の P の推移を出力"},
};

void PrintHelp() {
  std::cout << "使い方: ktr-report コマンド 引数…\n"
            << "経営事項審査の評点と試算表・アドバイスのページを、ウィンドウなしで出力します。\n\n"
            << "コマンド:\n";
  for (const auto& c : kCommands) std::cout << "  ktr-report " << c.usage << "\n";
  std::cout << "\n  ktr-report --help      この説明を表示\n"
            << "  ktr-report --version   版を表示\n\n"
            << "エラーは標準エラー出力に一行で示し、終了状態は 2 です。\n";
}

std::string CommandNames() {
  std::string names;
  // Names are joined with ", ", giving "dump, load, convert, …" in table order.
  for (const auto& c : kCommands) names += std::string(names.empty() ? "" : ", ") + c.name;
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  // Beyond a file size limit a write then fails with EFBIG and is reported
  // like any other failed write, rather than killing the program mid-file.
  std::signal(SIGXFSZ, SIG_IGN);
  // Only a lone --help or -h shows the help; "dump --help" reaches the dump command, which sees it
  // as an unknown option.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    ktr::cli::CheckedStandardOutput out;
    PrintHelp();
    return out.Finish(ktr::cli::kExitOk);
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    ktr::cli::CheckedStandardOutput out;
    std::cout << "ktr-report " KTR_VERSION "\n";
    return out.Finish(ktr::cli::kExitOk);
  }
  if (argc < 2) {
    std::cerr << "使い方: ktr-report コマンド 引数… (コマンド: " << CommandNames() << ")\n"
              << "コマンドだけを指定すると、その使い方を表示します\n";
    return ktr::cli::kExitError;
  }
  for (const auto& c : kCommands) {
    if (std::strcmp(argv[1], c.name) == 0) {
      ktr::cli::CheckedStandardOutput out;
      // argv + 2 skips the program name and the command name, so Args holds only the command's own
      // arguments.
      ktr::cli::Args args(std::vector<std::string>(argv + 2, argv + argc));
      return out.Finish(c.run(args));
    }
  }
  // Reached only when no table entry matched the first argument.
  return ktr::cli::Fail(std::string("不明なコマンドです: ") + argv[1] + " (" + CommandNames() +
                        ")");
}
