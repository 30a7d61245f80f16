// SPDX-License-Identifier: MIT
#include "desktop/DesktopHostServices.h"

#include <cstdlib>

#include "base/Log.h"
#include "desktop/CommandLine.h"

namespace rex {

namespace {
class DesktopActivity : public HostActivity {
 public:
  explicit DesktopActivity(const std::function<void()>& exitGame) : exitGame_(exitGame) {}

  bool hasMethod(const std::string& name, const std::string& signature) override {
    return (name == "exitGame1" && signature == "()V") ||
           (name == "openUrl" && signature == "(I)V");
  }

  void call(const std::string& name, const std::string&, std::optional<int> arg) override {
    if (name == "exitGame1") {
      if (exitGame_) exitGame_();
    } else if (name == "openUrl") {
      log("HOST: the parent area asks for link %d (not opened on the desktop)", arg.value_or(-1));
    }
  }

 private:
  const std::function<void()>& exitGame_;
};
}  // namespace

std::unique_ptr<HostActivity> DesktopHostServices::activity() {
  return std::make_unique<DesktopActivity>(exitGame_);
}

std::string DesktopHostServices::environmentLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    std::string code = languageOfLocale(value);
    return code.empty() ? "en" : code;
  }
  return "en";
}

}  // namespace rex
