// SPDX-License-Identifier: MIT
#include "desktop/DesktopHostServices.h"

#include <cstdlib>

#include "base/LocalActivity.h"
#include "base/Log.h"
#include "desktop/CommandLine.h"

namespace rex {

// Gives the game an activity wired to the exit callback, and finds the user's language in the
// locale variables.
std::unique_ptr<HostActivity> DesktopHostServices::activity() {
  return std::make_unique<LocalActivity>(exitGame_, "on the desktop");
}

std::string DesktopHostServices::environmentLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    // The first variable that is set decides: LC_ALL=C gives "en" even if LANG is fr_FR.
    std::string code = languageOfLocale(value);
    return code.empty() ? "en" : code;
  }
  return "en";
}

}  // namespace rex
