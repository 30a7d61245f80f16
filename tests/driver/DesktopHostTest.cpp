// SPDX-License-Identifier: MIT
// The window host as a user starting it sees it.
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "TestResources.h"

namespace rex::test {
namespace {

TEST(DesktopHost, WithoutADisplayItSaysSoAndExitsNonZero) {
  TestResources res;
  RunResult r = runRexclinic({"--resources", res.path()}, "",
                             {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace rex::test
