// SPDX-License-Identifier: MIT
#include "desktop/PrivateFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/Log.h"

namespace rex {

// Settles on a folder by making it first and then judging what really stands at the path, so that
// a new folder and one left by an earlier run meet the same tests of type, owner and mode.
std::string privateFolder(const std::string& base, const std::string& name, std::string& why) {
  std::string path = (std::filesystem::path(base) / name).string();
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    why = std::strerror(errno);
    return {};
  }
  struct stat st {};
  // lstat looks at a link itself, not at its target, so a link to a good folder still fails
  // S_ISDIR.
  if (::lstat(path.c_str(), &st) != 0) {
    why = std::strerror(errno);
    return {};
  }
  if (!S_ISDIR(st.st_mode))
    why = "not a folder";
  else if (st.st_uid != ::getuid())
    why = "another user's folder";
  else if (st.st_mode & 077)
    why = "others may enter it";
  return why.empty() ? path : std::string();
}

std::string fallbackSettingsFolder() {
  std::string why;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // An unset, empty or relative value is passed over.
  if (runtime && runtime[0] == '/') {
    std::string path = privateFolder(runtime, "rexclinic", why);
    if (!path.empty()) return path;
  }
  std::error_code ec;
  std::string temp = std::filesystem::temp_directory_path(ec).string();
  if (ec) temp = "/tmp";
  std::string name = "rexclinic-" + std::to_string(::getuid());
  std::string path = privateFolder(temp, name, why);
  if (!path.empty()) return path;
  log("DESKTOP: %s/%s cannot hold the settings (%s); they last this run only", temp.c_str(),
      name.c_str(), why.c_str());
  std::string fresh = (std::filesystem::path(temp) / "rexclinic-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in `fresh` itself and makes the folder with mode
  // 0700.
  return ::mkdtemp(fresh.data()) ? fresh : std::string();
}

}  // namespace rex
