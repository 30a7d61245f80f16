// SPDX-License-Identifier: MIT
#include "headless/RecordingHostServices.h"

namespace rex {

namespace {
// Stands in for the host's activity: calls go to the recorder, and methods listed as missing are
// denied by the lookup and dropped when called. The activity borrows both the list and the
// recorder from the services object that makes it, so it must not outlive that object.
class RecordingActivity : public HostActivity {
 public:
  RecordingActivity(const std::set<std::string>& missing,
                    const RecordingHostServices::Recorder& recorder)
      : missing_(missing), recorder_(recorder) {}

  bool hasMethod(const std::string& name, const std::string&) override {
    return !missing_.contains(name);
  }
  void call(const std::string& name, const std::string&, std::optional<int> arg) override {
    // An empty std::function would throw when called, hence the test.
    if (!missing_.contains(name) && recorder_) recorder_(name, arg);
  }

 private:
  const std::set<std::string>& missing_;
  const RecordingHostServices::Recorder& recorder_;
};
}  // namespace

std::unique_ptr<HostActivity> RecordingHostServices::activity() {
  if (config_.missingActivity) return nullptr;
  return std::make_unique<RecordingActivity>(config_.missingMethods, recorder_);
}

}  // namespace rex
