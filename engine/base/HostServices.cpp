// SPDX-License-Identifier: MIT
#include "base/HostServices.h"

namespace rex {

namespace {
// No host: there is no activity to call, as when the lookup fails.
class NoHost : public HostServices {
 public:
  std::unique_ptr<HostActivity> activity() override { return nullptr; }
  std::string deviceLanguage() override { return "en"; }
};

std::unique_ptr<HostServices>& slot() {
  static std::unique_ptr<HostServices> services = std::make_unique<NoHost>();
  return services;
}
}  // namespace

HostServices& hostServices() {
  return *slot();
}

void setHostServices(std::unique_ptr<HostServices> services) {
  slot() = services ? std::move(services) : std::make_unique<NoHost>();
}

}  // namespace rex
