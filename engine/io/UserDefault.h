// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "io/SettingsWriter.h"

namespace rex {

// The game's saved settings and progress: text values by key in "UserDefault.xml" in
// FileUtils' writable path, read on first use. Every change is handed to a background writer,
// so the frame never waits for the disk; the file is replaced atomically (a temporary file beside
// it, synced, then renamed over it), so a crash or power loss leaves either the old file or the
// new one. `flush` waits for the disk: the application calls it on going to the background and
// before exit. A corrupt or truncated file is replaced by defaults with one log line.
class UserDefault {
 public:
  // Told of every set, with the value as stored ("true"/"false" for booleans).
  using Observer = std::function<void(const std::string& key, const std::string& value)>;

  static constexpr const char* kFileName = "UserDefault.xml";

  static UserDefault& instance();

  // A getter returns `def` when the key is absent or its value is not of that type.
  bool getBoolForKey(const std::string& key, bool def = false);
  void setBoolForKey(const std::string& key, bool value);
  int getIntegerForKey(const std::string& key, int def = 0);
  void setIntegerForKey(const std::string& key, int value);
  std::string getStringForKey(const std::string& key, const std::string& def = {});
  void setStringForKey(const std::string& key, const std::string& value);

  // Waits until every change is on disk, writing again what a failed write left unsaved; true
  // when the file holds every value.
  bool flush();
  void setObserver(Observer observer) { observer_ = std::move(observer); }
  // Lets pending writes land, then drops the values in memory; the next use reads the file in
  // the current writable path.
  void reload();
  std::string filePath() const;

 private:
  UserDefault() = default;
  ~UserDefault();
  const std::string* find(const std::string& key);
  void set(const std::string& key, std::string value);
  void load();
  void write();
  SettingsWriter& writer();
  // A writer was made in this process (a forked child's inherited one is not its own).
  bool hasOwnWriter() const;
  void reportError();

  std::map<std::string, std::string> values_;
  bool loaded_ = false;
  bool failing_ = false;  // a write failed and was logged; the next success clears it
  Observer observer_;
  std::unique_ptr<SettingsWriter> writer_;
  pid_t writerProcess_ = 0;
};

}  // namespace rex
