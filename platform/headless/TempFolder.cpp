// SPDX-License-Identifier: MIT
#include "headless/TempFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "io/SettingsWriter.h"

namespace rex {

namespace {

constexpr int kSignals[] = {SIGABRT, SIGTERM, SIGINT, SIGHUP};

// What the handler removes, laid out before any signal: it may only call what is safe there,
// so the folder is held open and its entries are read with the raw system call.
struct Doomed {
  char folder[4096];
  int fd = -1;
  bool armed = false;
} g_doomed;

struct sigaction g_previous[std::size(kSignals)];

void removeDoomed() {
  if (!g_doomed.armed) return;
  g_doomed.armed = false;
  alignas(8) char entries[4096];
  for (long n; (n = ::syscall(SYS_getdents64, g_doomed.fd, entries, sizeof entries)) > 0;) {
    for (long at = 0; at < n;) {
      auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
      const char* name = entry->d_name;
      bool dots = name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
      if (!dots) ::unlinkat(g_doomed.fd, name, 0);  // the run writes files only, no folders
      at += entry->d_reclen;
    }
  }
  ::close(g_doomed.fd);
  ::rmdir(g_doomed.folder);
}

void onFatalSignal(int signal) {
  SettingsWriter::haltForSignal();  // the settings file is written in this folder
  removeDoomed();
  // The signal's usual course: the core dump or exit status the caller expects.
  for (size_t i = 0; i < std::size(kSignals); ++i)
    if (kSignals[i] == signal) ::sigaction(signal, &g_previous[i], nullptr);
  ::raise(signal);
}

void arm(const std::string& folder) {
  if (folder.size() >= sizeof g_doomed.folder) return;
  g_doomed.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (g_doomed.fd < 0) return;
  std::snprintf(g_doomed.folder, sizeof g_doomed.folder, "%s", folder.c_str());
  g_doomed.armed = true;
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], nullptr, &g_previous[i]);
    // A signal the caller ignores (a hangup under nohup) does not end the run: the run keeps
    // its folder.
    if (g_previous[i].sa_handler == SIG_IGN) continue;
    ::sigaction(kSignals[i], &action, nullptr);
  }
}

void disarm() {
  if (!g_doomed.armed) return;
  g_doomed.armed = false;
  for (size_t i = 0; i < std::size(kSignals); ++i)
    ::sigaction(kSignals[i], &g_previous[i], nullptr);
  ::close(g_doomed.fd);
}

}  // namespace

TempFolder::TempFolder() {
  std::error_code ec;
  std::string tmpl = (std::filesystem::temp_directory_path(ec) / "rexclinic-XXXXXX").string();
  if (ec || !::mkdtemp(tmpl.data())) return;
  path_ = tmpl;
  arm(path_);
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  disarm();
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace rex
