// dump and convert: the record itself, without scores or pages.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/cli.h"
#include "platform/cp932.h"

namespace ktr::cli {
namespace {

// Builds the JSON object of a record: keys are the field names, per-work-type
// fields are arrays of 32, texts are UTF-8.
class JsonArchive {
 public:
  nlohmann::ordered_json json = nlohmann::ordered_json::object();

  void Text(const char* name, const std::string& s, int slot) {
    Put(name, Cp932ToUtf8Lossy(s), slot);
  }
  void Int(const char* name, std::int32_t v, int slot) { Put(name, v, slot); }

 private:
  template <class V>
  void Put(const char* name, V value, int slot) {
    if (slot < 0) {
      json[name] = std::move(value);
    } else {
      json[name][static_cast<std::size_t>(slot)] = std::move(value);
    }
  }
};

}  // namespace

int DumpCommand(Args& args) {
  const bool oldLayout = args.TakeFlag("--old-layout");
  if (auto unknown = args.Unknown()) return Fail("不明なオプションです: " + *unknown);
  if (args.Rest().size() != 1) return Fail("使い方: ktr-report dump FILE [--old-layout]");
  auto record = LoadForCommand(args.Rest()[0], oldLayout);
  if (!record) return kExitError;
  JsonArchive ar;
  WalkRecordFields(ar, *record, FileLayout::Current);
  std::cout << ar.json.dump(2) << std::endl;
  return kExitOk;
}

int ConvertCommand(Args& args) {
  const bool oldLayout = args.TakeFlag("--old-layout");
  if (auto unknown = args.Unknown()) return Fail("不明なオプションです: " + *unknown);
  if (args.Rest().size() != 2) return Fail("使い方: ktr-report convert IN OUT [--old-layout]");
  auto record = LoadForCommand(args.Rest()[0], oldLayout);
  if (!record) return kExitError;
  auto saved = SaveDocument(args.Rest()[1], *record);
  if (!saved) return Fail(saved.error().Describe());
  return kExitOk;
}

}  // namespace ktr::cli
