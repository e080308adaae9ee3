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
  // Whatever is left once every flag and option has been taken.
  const std::vector<std::string>& Rest() const { return args_; }
  // Once every flag and option has been taken: a message for an option given
  // twice or without its value, or for an unknown "--x" left over.
  std::optional<std::string> Problem() const;

 private:
  std::vector<std::string> args_;
  std::optional<std::string> missingValue_;
  std::optional<std::string> repeated_;
};

// A decimal integer, or nothing when text is not one. A number beyond int
// comes back as INT_MAX or INT_MIN, so range checks call it out of range.
std::optional<int> ParseNumber(const std::string& text);

// Whether output names the file input is (through links too), so writing
// it would replace the document being read.
bool IsSameFile(const std::string& output, const std::string& input);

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
int StatementsCommand(Args& args);
int ImportStatementsCommand(Args& args);
int CompareCommand(Args& args);
int TrendCommand(Args& args);

}  // namespace ktr::cli
