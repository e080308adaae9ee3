// Cold start of ktr to its first painted window: the whole process, from
// spawn to exit right after the first paint of a page view. Goal: under 1 s.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

void BM_ColdStartToFirstPaint(benchmark::State& state) {
  // On the display when there is one, else on the offscreen platform.
  std::vector<std::string> env = {"KTR_QUIT_AFTER_FIRST_PAINT=1"};
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY")) {
    env.push_back("QT_QPA_PLATFORM=offscreen");
  }
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string exe = KTR_APP_EXE;
  char* argv[] = {exe.data(), nullptr};

  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
      state.SkipWithError("cannot start ktr");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("ktr did not end cleanly");
      return;
    }
  }
}
BENCHMARK(BM_ColdStartToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
