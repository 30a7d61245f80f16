// SPDX-License-Identifier: MIT
#include "DriverProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace rex::test {

namespace {
// A guard against a child that hangs, not a measure of speed: a reply normally takes
// milliseconds.
constexpr int kReplyPatienceMs = 120000;
}  // namespace

// Runs rexclinic as a child process with its input and output on pipes and its error output in a
// temporary file, so that a test can send command lines and read one JSON reply to each. Output
// that has arrived but not been taken as a line waits in buffer_, which readLine, finish and
// unreadOutput share. Calling finish closes the input and collects the exit status; the destructor
// does the clearing up if nobody called it. The REXCLINIC environment variable overrides the
// built-in path.
std::string DriverProcess::executable() {
  if (const char* env = std::getenv("REXCLINIC")) return env;
  return REXCLINIC_PATH;
}

DriverProcess::DriverProcess(const std::vector<std::string>& args,
                             const std::vector<std::string>& env) {
  int inPipe[2], outPipe[2];
  // Close-on-exec keeps these ends out of other children. A stray copy of the write end would stop
  // this child from seeing the end of its input.
  if (pipe2(inPipe, O_CLOEXEC) != 0 || pipe2(outPipe, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe failed";
    return;
  }
  char tmpl[] = "/tmp/rexclinic-stderr-XXXXXX";
  int errFd = mkostemp(tmpl, O_CLOEXEC);
  errPath_ = tmpl;
  std::string exe = executable();
  std::vector<char*> argv;
  argv.push_back(exe.data());
  // argv points into exe and this copy, so neither may change or go away before execv.
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    // The copies made by dup2 do not carry the close-on-exec flag, so 0, 1 and 2 stay open in the
    // new program.
    dup2(inPipe[0], 0);
    dup2(outPipe[1], 1);
    dup2(errFd, 2);
    close(inPipe[1]);
    close(outPipe[0]);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const std::string& change : env) {
      // "NAME=value" sets a variable and a bare "NAME" removes it.
      size_t eq = change.find('=');
      if (eq == std::string::npos)
        unsetenv(change.c_str());
      else
        setenv(change.substr(0, eq).c_str(), change.substr(eq + 1).c_str(), 1);
    }
    execv(exe.c_str(), argv.data());
    // _exit skips the exit handlers and buffered output inherited from the test process.
    _exit(127);
  }
  // While the parent held the output's write end, its own reads would never reach the end.
  close(inPipe[0]);
  close(outPipe[1]);
  close(errFd);
  in_ = inPipe[1];
  out_ = outPipe[0];
  // Writing to a child that has died then fails with an error that write() reports, instead of
  // killing the test process.
  signal(SIGPIPE, SIG_IGN);
}

DriverProcess::~DriverProcess() {
  // A status of -2 means the child has not been collected yet. It gets 100 waits of 50 ms, about 5
  // s, to leave after its input closes, and is then killed.
  if (status_ == -2 && pid_ > 0) {
    if (in_ >= 0) close(in_);
    in_ = -1;
    for (int i = 0; i < 100 && waitpid(pid_, &status_, WNOHANG) == 0; ++i) usleep(50000);
    if (status_ == -2) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
    }
  }
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
  if (!errPath_.empty()) unlink(errPath_.c_str());
}

void DriverProcess::write(const std::string& line) {
  std::string text = line + "\n";
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(in_, p, left);
    if (n <= 0) {
      ADD_FAILURE() << "cannot write to rexclinic: " << line;
      return;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
}

// One read may bring part of a line or several: after "a\nb" the call returns "a" and leaves "b"
// for the next. False means a timeout, an error or the end of output, and a partial line stays in
// buffer_.
bool DriverProcess::readLine(std::string& line) {
  for (;;) {
    size_t nl = buffer_.find('\n');
    if (nl != std::string::npos) {
      line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return true;
    }
    pollfd p{out_, POLLIN, 0};
    if (poll(&p, 1, kReplyPatienceMs) <= 0) return false;
    char chunk[65536];
    ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<size_t>(n));
  }
}

nlohmann::json DriverProcess::send(const std::string& line) {
  write(line);
  std::string reply;
  if (!readLine(reply)) {
    ADD_FAILURE() << "no reply to \"" << line << "\"; stderr:\n" << errorOutput();
    return nullptr;
  }
  auto parsed = nlohmann::json::parse(reply, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    ADD_FAILURE() << "reply to \"" << line << "\" is not a JSON object: " << reply;
    return nullptr;
  }
  return parsed;
}

std::vector<nlohmann::json> DriverProcess::sendAll(const std::vector<std::string>& lines) {
  std::vector<nlohmann::json> replies;
  for (const auto& l : lines) replies.push_back(send(l));
  return replies;
}

int DriverProcess::finish() {
  // A second call skips this and returns the same result.
  if (status_ == -2) {
    if (in_ >= 0) close(in_);
    in_ = -1;
    // Read to the end first: a child blocked on a full output pipe would never exit.
    char chunk[65536];
    ssize_t n;
    while ((n = read(out_, chunk, sizeof chunk)) > 0) buffer_.append(chunk, static_cast<size_t>(n));
    waitpid(pid_, &status_, 0);
  }
  // A child ended by a signal has no exit code and gives -1.
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

std::string DriverProcess::unreadOutput() {
  return std::exchange(buffer_, std::string());
}

std::string DriverProcess::errorOutput() const {
  std::ifstream f(errPath_);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

RunResult runRexclinic(const std::vector<std::string>& args, const std::string& input,
                       const std::vector<std::string>& env) {
  DriverProcess p(args, env);
  if (!input.empty()) {
    std::string text = input;
    // write() adds a newline, so keeping this one would send an extra empty line.
    if (text.back() == '\n') text.pop_back();
    p.write(text);
  }
  // Must come before the outputs are taken: it gathers the remaining output and waits until the
  // child has written its last error text.
  int status = p.finish();
  return {status, p.unreadOutput(), p.errorOutput()};
}

}  // namespace rex::test
