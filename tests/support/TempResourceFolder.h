// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gametest {

// A resource folder of the test's own, searched before the built one; removed with the object.
class TempResourceFolder {
 public:
  explicit TempResourceFolder(const std::string& name);
  ~TempResourceFolder();
  TempResourceFolder(const TempResourceFolder&) = delete;
  TempResourceFolder& operator=(const TempResourceFolder&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  std::string root() const { return dir_.string(); }

  // A round dynamic body of a shape file: its name, radius (points) and surface.
  struct Round {
    std::string name;
    float radius, friction, restitution;
  };
  // A shape file in the folder whose static `wall` body is a speck far off every screen, so that
  // nothing meets it, followed by the round bodies.
  void writeOpenShapes(const std::string& file, const std::string& wall, float wallFriction,
                       const std::vector<Round>& rounds = {}) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace gametest
