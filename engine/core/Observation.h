// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rex {

// One observer of a named notification, registered while the object lives: destroying it
// removes the observer, so that no handler outlives what it calls.
class Observation {
 public:
  using Handler = std::function<void()>;

  static std::unique_ptr<Observation> of(const std::string& name, Handler handler);
  ~Observation();
  Observation(const Observation&) = delete;
  Observation& operator=(const Observation&) = delete;

  const std::string& name() const { return name_; }

 private:
  Observation(std::string name, Handler handler);

  std::string name_;
};

}  // namespace rex
