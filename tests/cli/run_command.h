// Runs ktr-report as a user would and collects what it printed.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ktr::test {

struct CommandResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadWholeFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// args are passed through the shell quoted one by one.
inline CommandResult RunReport(std::initializer_list<std::string> args) {
  const auto errFile = std::filesystem::temp_directory_path() /
                       ("ktr-cli-err-" + std::to_string(::getpid()));
  std::string cmd = ShellQuote(KTR_REPORT_EXE);
  for (const auto& a : args) cmd += " " + ShellQuote(a);
  cmd += " 2>" + ShellQuote(errFile.string());
  CommandResult r;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  int raw = ::pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = ReadWholeFile(errFile);
  std::filesystem::remove(errFile);
  return r;
}

inline std::string Example(const char* name) {
  return std::string(KTR_SOURCE_DIR) + "/examples/" + name;
}

}  // namespace ktr::test
