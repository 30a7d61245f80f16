// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace rex {

// The running host activity, as handed out by the host's "rtnActivity". Holds it only for the
// call that follows: destroy it right after use.
class HostActivity {
 public:
  virtual ~HostActivity() = default;
  // Whether the activity has the instance method (name, JNI signature).
  virtual bool hasMethod(const std::string& name, const std::string& signature) = 0;
  // Calls a void instance method with no argument or with one int; a missing method is skipped.
  virtual void call(const std::string& name, const std::string& signature,
                    std::optional<int> arg) = 0;
};

// What the game asks of the host it runs in (JNI on phones; desktop and recorder elsewhere).
class HostServices {
 public:
  virtual ~HostServices() = default;
  // Calls the host's static "rtnActivity"; nullptr when it cannot be looked up.
  virtual std::unique_ptr<HostActivity> activity() = 0;
  // Two-letter device language, lower case ("en", "fr", ...).
  virtual std::string deviceLanguage() = 0;
};

// The process-wide host services (a silent stand-in, language "en", until a host installs one).
HostServices& hostServices();
void setHostServices(std::unique_ptr<HostServices> services);

}  // namespace rex
