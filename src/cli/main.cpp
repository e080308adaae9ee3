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
};

// Each command prints its own usage when its arguments do not fit.
constexpr CommandEntry kCommands[] = {
    {"dump", ktr::cli::DumpCommand},       {"load", ktr::cli::LoadCommand},
    {"convert", ktr::cli::ConvertCommand}, {"scores", ktr::cli::ScoresCommand},
    {"summary", ktr::cli::SummaryCommand}, {"render", ktr::cli::RenderCommand},
    {"report", ktr::cli::ReportCommand},   {"compare", ktr::cli::CompareCommand},
    {"trend", ktr::cli::TrendCommand},
};

std::string CommandNames() {
  std::string names;
  for (const auto& c : kCommands) names += std::string(names.empty() ? "" : ", ") + c.name;
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  // Beyond a file size limit a write then fails with EFBIG and is reported
  // like any other failed write, rather than killing the program mid-file.
  std::signal(SIGXFSZ, SIG_IGN);
  if (argc < 2) {
    std::cerr << "使い方: ktr-report コマンド 引数… (コマンド: " << CommandNames() << ")\n"
              << "コマンドだけを指定すると、その使い方を表示します\n";
    return ktr::cli::kExitError;
  }
  for (const auto& c : kCommands) {
    if (std::strcmp(argv[1], c.name) == 0) {
      ktr::cli::CheckedStandardOutput out;
      ktr::cli::Args args(std::vector<std::string>(argv + 2, argv + argc));
      return out.Finish(c.run(args));
    }
  }
  return ktr::cli::Fail(std::string("不明なコマンドです: ") + argv[1] + " (" + CommandNames() +
                        ")");
}
