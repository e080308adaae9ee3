// dump, load and convert: the record itself, without scores or pages.
#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli.h"
#include "cli/record_json.h"

namespace ktr::cli {
namespace {

// As for document files: far more than any dump of a record.
constexpr std::size_t kMaxJsonSize = 64u << 20;

// The whole of IN ("-": standard input), or an error message.
Expected<std::string, std::string> ReadInput(const std::string& path) {
  // The file is opened only for a named path; for "-" it stays unopened and standard input is read
  // instead.
  std::ifstream file;
  if (path != "-") {
    file.open(path, std::ios::binary);
    if (!file) return MakeUnexpected(path + ": ファイルを開けません");
  }
  std::istream& in = path == "-" ? std::cin : file;
  std::string text;
  char buffer[65536];
  // read fails on the last short chunk but gcount still holds what it got, so that tail is
  // appended before the loop stops at a zero count.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    // The limit is checked after each 64 KiB chunk, so exactly 64 MiB passes and anything larger
    // is refused.
    if (text.size() > kMaxJsonSize) {
      return MakeUnexpected(path + ": 大きすぎます(64 MiB まで)");
    }
  }
  // Reaching the end sets failbit, so only badbit means a read error.
  if (in.bad()) return MakeUnexpected(path + ": 読み込みに失敗しました");
  return text;
}

}  // namespace

int DumpCommand(Args& args) {
  const bool oldLayout = args.TakeFlag("--old-layout");
  if (auto problem = args.Problem()) return Fail(*problem);
  if (args.Rest().size() != 1) return Fail("使い方: ktr-report dump FILE [--old-layout]");
  auto record = LoadForCommand(args.Rest()[0], oldLayout);
  if (!record) return kExitError;
  std::cout << RecordToJson(*record).dump(2) << std::endl;
  return kExitOk;
}

int LoadCommand(Args& args) {
  // load takes no flags, so any "--x" argument, --old-layout included, is refused here as unknown.
  if (auto problem = args.Problem()) return Fail(*problem);
  if (args.Rest().size() != 2) return Fail("使い方: ktr-report load (IN.json | -) OUT");
  const std::string& inPath = args.Rest()[0];
  const std::string inName = inPath == "-" ? "標準入力" : inPath;
  auto text = ReadInput(inPath);
  if (!text) return Fail(text.error());
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser's byte offset points the user at where the JSON went wrong.
    return Fail(inName + ": JSON として読めません(" + std::to_string(e.byte) + "バイト目)");
  }
  auto record = RecordFromJson(json);
  if (!record) return Fail(inName + ": " + record.error());
  auto saved = SaveDocument(args.Rest()[1], *record);
  if (!saved) return Fail(saved.error().Describe());
  return kExitOk;
}

int ConvertCommand(Args& args) {
  const bool oldLayout = args.TakeFlag("--old-layout");
  if (auto problem = args.Problem()) return Fail(*problem);
  if (args.Rest().size() != 2) return Fail("使い方: ktr-report convert IN OUT [--old-layout]");
  auto record = LoadForCommand(args.Rest()[0], oldLayout);
  if (!record) return kExitError;
  // The record is saved with SaveDocument whatever layout it was read with.
  auto saved = SaveDocument(args.Rest()[1], *record);
  if (!saved) return Fail(saved.error().Describe());
  return kExitOk;
}

}  // namespace ktr::cli
