// SPDX-License-Identifier: MIT
#include "web/WebHostServices.h"

#include <emscripten.h>

#include <cctype>
#include <cstdlib>

#include "base/LocalActivity.h"
#include "base/Log.h"

namespace rex {

namespace {
// Answers the game's host calls in the browser: activity() passes on the exit callback, and
// deviceLanguage() cuts the browser's language tag to two lower-case letters.
EM_JS(char*, browserLanguage, (), {
  var language = (navigator.language || 'en').toString();
  return allocateUTF8(language);
});

}  // namespace

std::unique_ptr<HostActivity> WebHostServices::activity() {
  return std::make_unique<LocalActivity>(exitGame_, "in the browser");
}

std::string WebHostServices::deviceLanguage() {
  char* text = browserLanguage();
  std::string tag = text ? text : "";
  // The script side allocated the text on the C heap for the caller to free; tag already holds a
  // copy.
  std::free(text);
  // "fr-CA" -> "fr"; anything that does not start with two letters is English.
  if (tag.size() < 2 || !std::isalpha(static_cast<unsigned char>(tag[0])) ||
      !std::isalpha(static_cast<unsigned char>(tag[1])))
    return "en";
  // Only the first two letters count: "PT-br" gives "pt".
  return {static_cast<char>(std::tolower(static_cast<unsigned char>(tag[0]))),
          static_cast<char>(std::tolower(static_cast<unsigned char>(tag[1])))};
}

}  // namespace rex
