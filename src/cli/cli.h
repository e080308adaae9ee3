// ktr-report: the pages and scores without a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/document_file.h"

namespace ktr::cli {

// Exit status of every command: 0 success, 2 any error (one line on stderr).
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 2;

// Prints "ktr-report: <message>" on stderr and returns kExitError.
int Fail(const std::string& message);

// For page output in a build without the painter backend (no Qt).
int FailWithoutPageOutput();

// Arguments after the command name, with the flags taken out as they are asked for.
class Args {
 public:
  explicit Args(std::vector<std::string> args) : args_(std::move(args)) {}
  bool TakeFlag(const std::string& flag);                          // --old-layout
  std::optional<std::string> TakeOption(const std::string& name);  // --pdf OUT
  // Whatever is left; an unknown "--x" among it is an error for the caller.
  const std::vector<std::string>& Rest() const { return args_; }
  std::optional<std::string> Unknown() const;

  // Set when an option was given without its value.
  std::optional<std::string> missingValue;

 private:
  std::vector<std::string> args_;
};

// Loads FILE in the layout --old-layout asks for; on failure prints the error.
std::optional<CInputData> LoadForCommand(const std::string& path, bool oldLayout);

using Command = int (*)(Args& args);

int DumpCommand(Args& args);
int LoadCommand(Args& args);
int ConvertCommand(Args& args);
int RenderCommand(Args& args);
int ReportCommand(Args& args);
int ScoresCommand(Args& args);
int SummaryCommand(Args& args);

}  // namespace ktr::cli
