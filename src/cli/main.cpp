#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/cli.h"

namespace {

struct CommandEntry {
  const char* name;
  ktr::cli::Command run;
  const char* usage;
};

constexpr CommandEntry kCommands[] = {
    {"dump", ktr::cli::DumpCommand, "dump FILE [--old-layout]"},
    {"load", ktr::cli::LoadCommand, "load (IN.json | -) OUT"},
    {"convert", ktr::cli::ConvertCommand, "convert IN OUT [--old-layout]"},
    {"scores", ktr::cli::ScoresCommand, "scores FILE [--old-layout]"},
    {"summary", ktr::cli::SummaryCommand, "summary FILE... [--csv] [--old-layout]"},
    {"render", ktr::cli::RenderCommand,
     "render FILE --page ID [--sheet N] (--pdf OUT | --png OUT [--dpi N]) [--old-layout]"},
    {"report", ktr::cli::ReportCommand, "report FILE --pdf OUT [--old-layout]"},
};

void PrintUsage() {
  std::cerr << "使い方:\n";
  for (const auto& c : kCommands) std::cerr << "  ktr-report " << c.usage << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage();
    return ktr::cli::kExitError;
  }
  for (const auto& c : kCommands) {
    if (std::strcmp(argv[1], c.name) == 0) {
      ktr::cli::Args args(std::vector<std::string>(argv + 2, argv + argc));
      return c.run(args);
    }
  }
  std::string known;
  for (const auto& c : kCommands) known += std::string(known.empty() ? "" : ", ") + c.name;
  return ktr::cli::Fail(std::string("不明なコマンドです: ") + argv[1] + " (" + known + ")");
}
