// SPDX-License-Identifier: MIT
#include "web/WebHostServices.h"

#include <emscripten.h>

#include <cctype>
#include <cstdlib>

#include "base/Log.h"

namespace rex {

namespace {
EM_JS(char*, browserLanguage, (), {
  var language = (navigator.language || 'en').toString();
  return allocateUTF8(language);
});

class WebActivity : public HostActivity {
 public:
  explicit WebActivity(const std::function<void()>& exitGame) : exitGame_(exitGame) {}

  bool hasMethod(const std::string& name, const std::string& signature) override {
    return (name == "exitGame1" && signature == "()V") ||
           (name == "openUrl" && signature == "(I)V");
  }

  void call(const std::string& name, const std::string&, std::optional<int> arg) override {
    if (name == "exitGame1") {
      if (exitGame_) exitGame_();
    } else if (name == "openUrl") {
      log("HOST: the parent area asks for link %d (not opened in the browser)", arg.value_or(-1));
    }
  }

 private:
  const std::function<void()>& exitGame_;
};
}  // namespace

std::unique_ptr<HostActivity> WebHostServices::activity() {
  return std::make_unique<WebActivity>(exitGame_);
}

std::string WebHostServices::deviceLanguage() {
  char* text = browserLanguage();
  std::string tag = text ? text : "";
  std::free(text);
  // "fr-CA" -> "fr"; anything that does not start with two letters is English.
  if (tag.size() < 2 || !std::isalpha(static_cast<unsigned char>(tag[0])) ||
      !std::isalpha(static_cast<unsigned char>(tag[1])))
    return "en";
  return {static_cast<char>(std::tolower(static_cast<unsigned char>(tag[0]))),
          static_cast<char>(std::tolower(static_cast<unsigned char>(tag[1])))};
}

}  // namespace rex
