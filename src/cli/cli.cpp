/*
 * Helpers shared by the ktr-report commands: the one-line error report and its exit status, the
 * argument list that commands take flags and options out of, number parsing, the same-file check
 * and document loading. A command takes all its flags and options from Args first and only then
 * asks Problem, because only then is every remaining "--x" known to be unknown.
 */
#include "cli/cli.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <iostream>

namespace ktr::cli {

int Fail(const std::string& message) {
  std::cerr << "ktr-report: " << message << std::endl;
  return kExitError;
}

int FailWithoutPageOutput() { return Fail("このビルドにはページの出力がありません (Qt なし)"); }

bool Args::TakeFlag(const std::string& flag) {
  // std::erase removes every copy, so a flag given twice still counts as given once, and it is
  // remembered as repeated for Problem.
  const auto n = std::erase(args_, flag);
  if (n > 1 && !repeated_) repeated_ = flag;
  return n > 0;
}

std::optional<std::string> Args::TakeOption(const std::string& name) {
  auto it = std::find(args_.begin(), args_.end(), name);
  if (it == args_.end()) return std::nullopt;
  if (it + 1 == args_.end()) {
    // An option at the very end has no value; it is dropped and remembered so Problem can name it.
    if (!missingValue_) missingValue_ = name;
    args_.erase(it);
    return std::nullopt;
  }
  std::string value = *(it + 1);
  args_.erase(it, it + 2);
  // Only the first occurrence and its value are removed; a second occurrence left behind marks the
  // option as repeated.
  if (std::find(args_.begin(), args_.end(), name) != args_.end() && !repeated_) repeated_ = name;
  return value;
}

std::optional<std::string> Args::Problem() const {
  // Repetition is reported before a missing value, and both before unknown options.
  if (repeated_) return *repeated_ + " が二度指定されています";
  if (missingValue_) return *missingValue_ + " に値がありません";
  for (const auto& a : args_) {
    // Only arguments starting with two dashes count as unknown options, so "-" for standard input
    // and plain file names stay in Rest.
    if (a.size() > 1 && a[0] == '-' && a[1] == '-') return "不明なオプションです: " + a;
  }
  return std::nullopt;
}

std::optional<int> ParseNumber(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ptr != end) return std::nullopt;
  // A value too big even for long long still consumes every digit but reports result_out_of_range;
  // the sign picks the limit, and the clamp below turns it, like 3000000000, into INT_MAX or
  // INT_MIN.
  if (ec == std::errc::result_out_of_range)
    value = text[0] == '-' ? LLONG_MIN : LLONG_MAX;
  else if (ec != std::errc())
    return std::nullopt;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool IsSameFile(const std::string& output, const std::string& input) {
  struct stat out {};
  struct stat in {};
  // stat follows links, and the same device and inode mean the same file; an output that does not
  // exist yet fails stat and counts as different.
  return ::stat(output.c_str(), &out) == 0 && ::stat(input.c_str(), &in) == 0 &&
         out.st_dev == in.st_dev && out.st_ino == in.st_ino;
}

std::optional<CInputData> LoadForCommand(const std::string& path, bool oldLayout) {
  auto record = LoadDocument(path, oldLayout ? FileLayout::Previous : FileLayout::Current);
  if (!record) {
    // The error is printed here, so callers just return kExitError when this gives nothing.
    Fail(record.error().Describe());
    return std::nullopt;
  }
  return std::move(*record);
}

}  // namespace ktr::cli
