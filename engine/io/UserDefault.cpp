// SPDX-License-Identifier: MIT
#include "io/UserDefault.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pugixml.hpp>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

#include "base/Log.h"
#include "io/FileUtils.h"

namespace rex {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRoot = "userDefaultRoot";
// A few dozen short values; anything far larger is not ours and would stall every launch.
constexpr off_t kMaxFileBytes = 1 << 20;

std::string tempPathFor(const std::string& path) {
  return path + ".tmp";
}

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

// Makes the rename itself durable.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes a temporary file beside `path`, syncs it and renames it over `path`.
bool replaceAtomically(const std::string& path, const std::string& data, std::string& error) {
  fs::path folder = fs::path(path).parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  std::string temp = tempPathFor(path);
  // Made afresh and never through a link someone left in its place.
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  if (!ok) error = std::strerror(errno);
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = std::strerror(errno);
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(folder.empty() ? fs::path(".") : folder);
  return true;
}

// The settings file's bytes, when it is a regular file of a sane size; `why` says otherwise.
// Opened without following a link so that the check and the read see the same file.
std::optional<std::string> readSettings(const std::string& path, std::string& why) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  std::optional<std::string> data;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = "not a regular file";
  } else if (st.st_size > kMaxFileBytes) {
    why = std::to_string(st.st_size) + " bytes, more than settings ever take";
  } else {
    std::string bytes(size_t(st.st_size), '\0');
    ssize_t n = ::read(fd, bytes.data(), bytes.size());
    if (n < 0)
      why = std::strerror(errno);
    else
      data = bytes.substr(0, size_t(n));
  }
  ::close(fd);
  return data;
}

std::string serialise(const std::map<std::string, std::string>& values) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  auto root = doc.append_child(kRoot);
  for (auto& [key, value] : values) {
    auto entry = root.append_child("entry");
    entry.append_attribute("key") = key.c_str();
    entry.text() = value.c_str();
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace

UserDefault& UserDefault::instance() {
  static UserDefault store;
  return store;
}

std::string UserDefault::filePath() const {
  return (fs::path(FileUtils::instance().writablePath()) / kFileName).string();
}

void UserDefault::load() {
  loaded_ = true;
  values_.clear();
  std::string path = filePath();
  std::error_code ec;
  fs::remove(tempPathFor(path), ec);  // left by a write that never reached its rename
  if (!fs::exists(fs::symlink_status(path, ec))) return;
  std::string why;
  std::optional<std::string> bytes = readSettings(path, why);
  if (!bytes) {
    // Left where it is: it may be a folder or a file a person put there on purpose.
    log("USERDEFAULT: cannot read %s (%s); starting from defaults", path.c_str(), why.c_str());
    return;
  }
  pugi::xml_document doc;
  // Values come back exactly as written: blank ones kept, line ends not normalised.
  unsigned flags = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
  pugi::xml_parse_result result = doc.load_buffer(bytes->data(), bytes->size(), flags);
  pugi::xml_node root = doc.child(kRoot);
  if (!result || !root) {
    log("USERDEFAULT: %s is corrupt (%s); starting from defaults", path.c_str(),
        result ? "no settings inside" : result.description());
    return;
  }
  for (auto entry : root.children("entry"))
    values_[entry.attribute("key").value()] = entry.text().get();
}

const std::string* UserDefault::find(const std::string& key) {
  if (!loaded_) load();
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void UserDefault::set(const std::string& key, std::string value) {
  if (!loaded_) load();
  auto [it, inserted] = values_.try_emplace(key, value);
  if (!inserted && it->second != value) {
    it->second = value;
    inserted = true;
  }
  reportError();
  if (inserted || failing_) write();
  if (observer_) observer_(key, value);
}

void UserDefault::write() {
  writer().post(filePath(), serialise(values_));
}

bool UserDefault::hasOwnWriter() const {
  return writer_ && writerProcess_ == ::getpid();
}

SettingsWriter& UserDefault::writer() {
  // A forked child has no copy of the parent's writer thread: it gets a writer of its own, and
  // the copy it inherited is left alone, as its thread and lock belong to the parent.
  if (!hasOwnWriter()) {
    if (writer_) (void)writer_.release();
    writer_ = std::make_unique<SettingsWriter>(replaceAtomically);
    writerProcess_ = ::getpid();
  }
  return *writer_;
}

// Logged on this thread, once for a run of failures, so a full disk does not log every change.
void UserDefault::reportError() {
  if (!hasOwnWriter()) return;
  std::string error = writer_->takeError();
  if (error.empty()) {
    if (writer_->lastSucceeded()) failing_ = false;
    return;
  }
  if (!failing_) log("USERDEFAULT: cannot write %s", error.c_str());
  failing_ = true;
}

UserDefault::~UserDefault() {
  if (writer_ && !hasOwnWriter()) (void)writer_.release();
}

bool UserDefault::flush() {
  if (!loaded_) return true;
  bool ok = writer().wait();
  reportError();
  if (!ok) {
    write();
    ok = writer().wait();
    reportError();
  }
  return ok;
}

void UserDefault::reload() {
  // What was handed over lands first, in the folder it was set in, so the next read sees it.
  if (hasOwnWriter()) {
    writer_->wait();
    reportError();
  }
  loaded_ = false;
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) {
  const std::string* v = find(key);
  if (!v) return def;
  if (*v == "true" || *v == "1") return true;
  if (*v == "false" || *v == "0") return false;
  return def;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
  set(key, value ? "true" : "false");
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
  const std::string* v = find(key);
  if (!v || v->empty()) return def;
  errno = 0;
  char* end = nullptr;
  long n = std::strtol(v->c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX) return def;
  return int(n);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
  set(key, std::to_string(value));
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) {
  const std::string* v = find(key);
  return v ? *v : def;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
  set(key, value);
}

}  // namespace rex
