// SPDX-License-Identifier: MIT
#include "monkey/MonkeyMode.h"

#include <cstdio>
#include <iostream>

#include "base/Log.h"
#include "headless/NumberText.h"
#include "monkey/Monkey.h"

namespace rex::monkey {

namespace {
// Turns the arguments into options, plays one monkey run on a host of its own, and ends with the
// report and an exit status. All arguments are parsed before the host is built, so a bad one
// returns 2 without starting the game. The report outlives the host, which is gone by the time the
// JSON is printed.
int usage(const char* what) {
  std::fprintf(stderr, "rexclinic: --monkey %s (see --help)\n", what);
  return 2;
}
}  // namespace

int runMonkey(HeadlessOptions options, const std::vector<std::string>& args) {
  MonkeyOptions monkey;
  bool echoLog = false;
  bool haveCount = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--log") {
      echoLog = true;
    } else if (args[i] == "--render") {
      monkey.render = true;
    } else if (args[i] == "--allow-asserts") {
      monkey.allowAsserts = true;
    } else if (args[i] == "--hang-seconds") {
      // The bounds check must come before ++i, which also consumes the value so that the loop does
      // not take it for the event count.
      if (i + 1 >= args.size() || !parseNumberText(args[++i], monkey.hangSeconds) ||
          monkey.hangSeconds < 0)
        return usage("--hang-seconds needs a number of seconds (0: no watchdog)");
    } else if (!haveCount && parseNumberText(args[i], monkey.events) && monkey.events >= 0) {
      // Only the first number counts: with "500 600" the second one falls through to the error
      // below.
      haveCount = true;
    } else {
      return usage(("does not know " + args[i]).c_str());
    }
  }
  if (!haveCount) return usage("needs the number of events");

  // Thousands of events log tens of thousands of lines; the monkey keeps the last ones and
  // prints them with a fault.
  setLogToStderr(echoLog);
  MonkeyReport report;
  {
    // The host dies at the end of this block, so what its teardown logs still obeys --log.
    HeadlessHost host(std::move(options));
    report = Monkey(host, monkey).run();
  }
  setLogToStderr(true);
  std::cout << report.toJson().dump(2) << std::endl;
  return report.faults.empty() ? 0 : 1;
}

}  // namespace rex::monkey
