// SPDX-License-Identifier: MIT
#include "HostCalls.h"

#include "base/HostServices.h"
#include "base/Log.h"

// Looks the activity up afresh for each call and checks the method before calling it, so the last
// log line appears only once the call has returned.
void HostCalls::callActivity(const std::string& method, const std::string& signature,
                             std::optional<int> arg) {
  if (auto activity = rex::hostServices().activity()) {
    rex::log("jobj---");
    if (activity->hasMethod(method, signature)) {
      rex::log("isHave--");
      activity->call(method, signature, arg);
      rex::log("isHave");
    }
  }
}
