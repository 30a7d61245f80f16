// SPDX-License-Identifier: MIT
#include "io/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Log.h"

namespace rex {

namespace fs = std::filesystem;

// Resolves resource names to existing files and reads them whole, through one shared instance that
// holds the roots and the writable path. getContents goes through fullPathForFilename, so it obeys
// the same name checks and root order as isFileExist.
FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

void FileUtils::setResourceRoots(std::vector<std::string> roots) {
  roots_ = std::move(roots);
}

void FileUtils::setWritablePath(std::string path) {
  writable_ = std::move(path);
}

namespace {
bool isRegularFile(const fs::path& p) {
  std::error_code ec;
  // With the error_code overload, a path that cannot be queried counts as no file instead of
  // throwing.
  return fs::is_regular_file(p, ec);
}

bool climbsOut(const fs::path& name) {
  // Whole path parts are compared: "a/../b" is caught, "a..b" is allowed.
  for (auto& part : name)
    if (part == "..") return true;
  return false;
}
}  // namespace

bool FileUtils::isResourceName(const std::string& name) {
  fs::path p(name);
  return !name.empty() && !p.is_absolute() && !climbsOut(p) && name.find('\0') == std::string::npos;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  fs::path p(name);
  // A NUL would end the path early in C calls, so the file opened could differ from the name
  // checked.
  if (climbsOut(p) || name.find('\0') != std::string::npos) {
    log("FILE: %s leaves the resource folder; refused", name.c_str());
    return {};
  }
  if (p.is_absolute()) return isRegularFile(p) ? p.string() : std::string();
  for (auto& root : roots_) {
    fs::path full = fs::path(root) / p;
    if (isRegularFile(full)) return full.string();
  }
  return {};
}

std::optional<std::string> FileUtils::getContents(const std::string& name) const {
  std::string path = fullPathForFilename(name);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace rex
