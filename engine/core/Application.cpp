// SPDX-License-Identifier: MIT
#include "core/Application.h"

#include <cctype>

#include "base/HostServices.h"
#include "io/UserDefault.h"

namespace rex {

// Forwards the host's life-cycle events to the one delegate it owns, and writes the user's
// settings to disk when the game goes to the background. Without a delegate, events pass without
// effect.
Application& Application::instance() {
  static Application application;
  return application;
}

bool Application::run(std::unique_ptr<ApplicationDelegate> delegate) {
  delegate_ = std::move(delegate);
  // A null delegate gives false, just like a launch the delegate refused.
  return delegate_ && delegate_->applicationDidFinishLaunching();
}

void Application::didEnterBackground() {
  if (delegate_) delegate_->applicationDidEnterBackground();
  // The system may end a backgrounded game without a word: the last setting must be on disk.
  UserDefault::instance().flush();
}

void Application::willEnterForeground() {
  if (delegate_) delegate_->applicationWillEnterForeground();
}

std::string Application::currentLanguageCode() const {
  std::string language = hostServices().deviceLanguage();
  if (language.size() < 2 || !std::isalpha(static_cast<unsigned char>(language[0])) ||
      !std::isalpha(static_cast<unsigned char>(language[1])))
    return "en";
  // Anything after the language is dropped: "PT-br" is cut to "PT", then lowered to "pt".
  std::string code = language.substr(0, 2);
  for (char& c : code) c = char(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

}  // namespace rex
