// SPDX-License-Identifier: MIT
#include "render/PngWriter.h"

#include <fcntl.h>
#include <stb/stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Log.h"

namespace rex {

namespace {

void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::string*>(context);
  out->append(static_cast<const char*>(data), size_t(size));
}

bool writeAll(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

// Writes into something that is not a plain file (a device, a pipe) as it is: no file may be
// renamed over it.
std::string writeInto(const std::string& path, const std::string& bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::strerror(errno);
  std::string why;
  if (!writeAll(fd, bytes)) why = std::strerror(errno);
  if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  return why;
}

// Writes a temporary file beside `path` and renames it into place, so that a full disk or a
// failing device leaves no truncated picture under the name asked for.
std::string replaceWith(const std::string& path, const std::string& bytes) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return "a folder has that name";
    return writeInto(path, bytes);
  }
  std::string temp = path + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return std::strerror(errno);
  std::string why;
  ::fchmod(fd, 0644);  // a picture for people to open, not the private file mkstemp makes
  if (!writeAll(fd, bytes)) why = std::strerror(errno);
  if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  if (why.empty() && ::rename(temp.c_str(), path.c_str()) != 0) why = std::strerror(errno);
  if (!why.empty()) ::unlink(temp.c_str());
  return why;
}

std::string problem(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h) {
  if (w <= 0 || h <= 0 || rgba.size() != size_t(w) * size_t(h) * 4)
    return std::to_string(rgba.size()) + " bytes do not make a " + std::to_string(w) + "x" +
           std::to_string(h) + " RGBA image";
  if (path.empty()) return "no path";
  if (path.find('\0') != std::string::npos) return "a NUL byte in the path";
  std::string png;
  if (!stbi_write_png_to_func(appendBytes, &png, w, h, 4, rgba.data(), w * 4))
    return "cannot encode the image";
  return replaceWith(path, png);
}

}  // namespace

bool writePng(const std::string& path, const std::vector<uint8_t>& rgba, int w, int h,
              std::string* error) {
  std::string why = problem(path, rgba, w, h);
  if (why.empty()) return true;
  if (error)
    *error = why;
  else
    log("PNG: cannot write %s: %s", path.c_str(), why.c_str());
  return false;
}

}  // namespace rex
