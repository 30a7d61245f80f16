// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rex {

// Finds resource files under the resource roots and reads them. Resource names are relative
// ("mp3/pressbutton.mp3") and stay inside a root: a name with a ".." part is refused with a log
// line. An absolute name is the code's own choice of a file (a system font, a test's fixture):
// it is used as given, never joined to a root; names that data files give must never be absolute
// (see isResourceName).
class FileUtils {
 public:
  static FileUtils& instance();

  // Roots searched in order; the first holding the file wins.
  void setResourceRoots(std::vector<std::string> roots);
  const std::vector<std::string>& resourceRoots() const { return roots_; }
  // Folder for files the game writes (the user-default file). Created on demand.
  void setWritablePath(std::string path);
  const std::string& writablePath() const { return writable_; }

  // Whether a name that a data file gives (a sheet's texture, a picture a property list names) may
  // be looked up: relative and without "..". Readers of data refuse other names with a log line.
  static bool isResourceName(const std::string& name);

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
