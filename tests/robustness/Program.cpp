// SPDX-License-Identifier: MIT
#include "Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

// Runs the game as a separate process, so that a crash there becomes a result to examine instead
// of the end of the tests. A run gets its own temporary folder, where the child's two output
// streams land in files; they are read back after the child has ended and before the folder goes.
// The result tells a normal exit from a death by signal, and its description quotes the tail of
// standard error.
extern char** environ;

namespace robustness {

namespace {
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string lastLines(const std::string& text, int n) {
  size_t at = text.size();
  // Each step moves back to the newline before the current one, so the result starts with that
  // newline, and a closing newline uses up one step: with n = 2, "a\nb\n" gives "\nb\n". A text
  // with fewer newlines comes back whole.
  while (n-- > 0 && at > 0) {
    size_t nl = text.rfind('\n', at - 1);
    at = nl == std::string::npos ? 0 : nl;
  }
  return text.substr(at);
}
}  // namespace

std::string Ending::describe() const {
  std::string how = exited ? "exit " + std::to_string(status)
                           : "signal " + std::to_string(status) + " (" + strsignal(status) + ")";
  return how + "; standard error ends:" + lastLines(err, 25);
}

Ending runGame(const std::vector<std::string>& args) {
  const std::string folder = makeTempFolder("rex-run");
  const std::string out = folder + "/out", err = folder + "/err";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all{REXCLINIC_PATH};
  all.insert(all.end(), args.begin(), args.end());
  // These pointers lead into the strings of `all`, which must stay alive and unresized until the
  // spawn; argv itself has to end in a null pointer.
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  Ending ending;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ending.exited = WIFEXITED(status);
    ending.status = ending.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&files);
  ending.out = readAll(out);
  ending.err = readAll(err);
  removeFolder(folder);
  return ending;
}

std::string makeTempFolder(const std::string& prefix) {
  std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  return mkdtemp(tmpl.data()) ? tmpl : std::string();
}

void removeFolder(const std::string& path) {
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

}  // namespace robustness
