// SPDX-License-Identifier: MIT
#include "base/LocalActivity.h"

#include "base/Log.h"

namespace rex {

// Answers for the two host methods it knows, matching name and signature together, while call goes
// by name alone and ignores others.
bool LocalActivity::hasMethod(const std::string& name, const std::string& signature) {
  return (name == "exitGame1" && signature == "()V") || (name == "openUrl" && signature == "(I)V");
}

void LocalActivity::call(const std::string& name, const std::string&, std::optional<int> arg) {
  if (name == "exitGame1") {
    // Calling an empty std::function would throw, so an unset handler is skipped.
    if (exitGame_) exitGame_();
  } else if (name == "openUrl") {
    log("HOST: the parent area asks for link %d (not opened %s)", arg.value_or(-1), where_.c_str());
  }
}

}  // namespace rex
