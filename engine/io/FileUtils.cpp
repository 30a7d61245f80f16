// SPDX-License-Identifier: MIT
#include "io/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace rex {

namespace fs = std::filesystem;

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
  return fs::is_regular_file(p, ec);
}

// A resource name stays inside its root: relative and without "..".
bool staysInsideRoot(const fs::path& name) {
  if (name.is_absolute()) return false;
  for (auto& part : name)
    if (part == "..") return false;
  return true;
}
}  // namespace

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  fs::path p(name);
  if (staysInsideRoot(p)) {
    for (auto& root : roots_) {
      fs::path full = fs::path(root) / p;
      if (isRegularFile(full)) return full.string();
    }
    return {};
  }
  return isRegularFile(p) ? p.string() : std::string();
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
