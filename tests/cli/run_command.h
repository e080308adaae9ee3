// Runs ktr-report (or any shell command) as a user would and collects what it
// printed; a fixture gives each test a folder of its own.
#pragma once

#include <gtest/gtest.h>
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

// Runs a shell command line; stdout and stderr are kept apart.
inline CommandResult RunShell(const std::string& commandLine) {
  const auto errFile =
      std::filesystem::temp_directory_path() / ("ktr-cli-err-" + std::to_string(::getpid()));
  const std::string cmd = commandLine + " 2>" + ShellQuote(errFile.string());
  CommandResult r;
  FILE* pipe = ::popen(cmd.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) r.out.append(buf.data(), n);
  int raw = ::pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.err = ReadWholeFile(errFile);
  std::filesystem::remove(errFile);
  return r;
}

// Runs ktr-report with the arguments quoted one by one.
inline CommandResult RunReport(std::initializer_list<std::string> args) {
  std::string cmd = ShellQuote(KTR_REPORT_EXE);
  for (const auto& a : args) cmd += " " + ShellQuote(a);
  return RunShell(cmd);
}

inline std::string Example(const char* name) {
  return std::string(KTR_SOURCE_DIR) + "/examples/" + name;
}

// Output that needs the painter backend, which a build without Qt lacks.
inline bool CanDraw() {
#if KTR_WITH_QT
  return true;
#else
  return false;
#endif
}

// A fresh folder per test, removed afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ktr-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::size_t FilesInDir() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }

  std::filesystem::path dir_;
};

}  // namespace ktr::test
