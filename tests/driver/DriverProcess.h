// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rex::test {

// The real `rexclinic` executable, run as a child process with pipes on its standard input and
// output; its standard error goes to a file the test can read.
class DriverProcess {
 public:
  // Starts `rexclinic args...` with changes to the environment: "NAME=VALUE" sets, "NAME" unsets.
  explicit DriverProcess(const std::vector<std::string>& args,
                         const std::vector<std::string>& env = {});
  // Closes its input and waits for it (killing it if it does not end).
  ~DriverProcess();

  // Sends one line and reads the one-line reply, parsed. Fails the test (and returns null) when
  // the reply is not JSON or the process ended.
  nlohmann::json send(const std::string& line);
  // Sends each line in turn; the replies in order.
  std::vector<nlohmann::json> sendAll(const std::vector<std::string>& lines);
  // Writes a line without reading a reply.
  void write(const std::string& line);
  // Closes standard input, waits for the exit; the exit status (-1 for a signal).
  int finish();
  // Everything it printed on standard output that was not read as a reply, after finish().
  std::string unreadOutput();
  std::string errorOutput() const;

  pid_t pid() const { return pid_; }

  // The executable under test: $REXCLINIC, or the path the build compiled in.
  static std::string executable();

 private:
  bool readLine(std::string& line);

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string buffer_;
  std::string errPath_;
  int status_ = -2;
};

// Runs `rexclinic args...` with `input` on standard input to the end; exit status and outputs.
struct RunResult {
  int status;
  std::string out;
  std::string err;
};
RunResult runRexclinic(const std::vector<std::string>& args, const std::string& input,
                       const std::vector<std::string>& env = {});

}  // namespace rex::test
