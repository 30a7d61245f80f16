// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rex {

// Finds resource files under the resource roots and reads them. Resource names are relative
// ("mp3/pressbutton.mp3"); names that climb out of a root ("..") or are absolute are resolved
// only as given, never joined to a root.
class FileUtils {
 public:
  static FileUtils& instance();

  // Roots searched in order; the first holding the file wins.
  void setResourceRoots(std::vector<std::string> roots);
  const std::vector<std::string>& resourceRoots() const { return roots_; }
  // Folder for files the game writes (the user-default file). Created on demand.
  void setWritablePath(std::string path);
  const std::string& writablePath() const { return writable_; }

  // Full path of an existing resource, or empty when there is none.
  std::string fullPathForFilename(const std::string& name) const;
  bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
  // Whole file contents, or nothing when it cannot be read.
  std::optional<std::string> getContents(const std::string& name) const;

 private:
  std::vector<std::string> roots_{"Resources"};
  std::string writable_ = ".";
};

}  // namespace rex
