// SPDX-License-Identifier: MIT
#pragma once

#include "base/HostServices.h"

// The host activity reached through JNI on the class "com/qvx/mobalane/Tovasi", and the device
// language from java.util.Locale. No Java reference outlives the call that made it.
class JniHostServices : public rex::HostServices {
 public:
  static constexpr const char* kActivityClass = "com/qvx/mobalane/Tovasi";

  std::unique_ptr<rex::HostActivity> activity() override;
  std::string deviceLanguage() override;
};
