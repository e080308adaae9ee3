#include "cli/cli.h"

#include <algorithm>
#include <iostream>

namespace ktr::cli {

int Fail(const std::string& message) {
  std::cerr << "ktr-report: " << message << std::endl;
  return kExitError;
}

int FailWithoutPageOutput() { return Fail("このビルドにはページの出力がありません (Qt なし)"); }

bool Args::TakeFlag(const std::string& flag) {
  auto it = std::find(args_.begin(), args_.end(), flag);
  if (it == args_.end()) return false;
  args_.erase(it);
  return true;
}

std::optional<std::string> Args::TakeOption(const std::string& name) {
  auto it = std::find(args_.begin(), args_.end(), name);
  if (it == args_.end()) return std::nullopt;
  if (it + 1 == args_.end()) {
    missingValue = name;
    args_.erase(it);
    return std::nullopt;
  }
  std::string value = *(it + 1);
  args_.erase(it, it + 2);
  return value;
}

std::optional<std::string> Args::Unknown() const {
  for (const auto& a : args_) {
    if (a.size() > 1 && a[0] == '-' && a[1] == '-') return a;
  }
  return std::nullopt;
}

std::optional<CInputData> LoadForCommand(const std::string& path, bool oldLayout) {
  auto record = LoadDocument(path, oldLayout ? FileLayout::Previous : FileLayout::Current);
  if (!record) {
    Fail(record.error().Describe());
    return std::nullopt;
  }
  return std::move(*record);
}

}  // namespace ktr::cli
