// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <set>
#include <string>

#include "base/HostServices.h"

namespace rex {

// Host services for headless runs: the activity's calls are recorded, not carried out.
class RecordingHostServices : public HostServices {
 public:
  struct Config {
    std::string language = "en";
    // Simulates a host whose "rtnActivity" cannot be looked up.
    bool missingActivity = false;
    // Instance methods the simulated activity lacks ("exitGame1", "openUrl").
    std::set<std::string> missingMethods;
  };
  // Receives every call made on the activity: method name and its int argument, if any.
  using Recorder = std::function<void(const std::string& method, std::optional<int> arg)>;

  RecordingHostServices(Config config, Recorder recorder)
      : config_(std::move(config)), recorder_(std::move(recorder)) {}

  std::unique_ptr<HostActivity> activity() override;
  std::string deviceLanguage() override { return config_.language; }

 private:
  Config config_;
  Recorder recorder_;
};

}  // namespace rex
