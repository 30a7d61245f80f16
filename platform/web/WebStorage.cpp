// SPDX-License-Identifier: MIT
#include "web/WebStorage.h"

#include <emscripten.h>

#include "io/UserDefault.h"

namespace rex {

namespace {
EM_JS(void, syncToBrowser, (), {
  FS.syncfs(
      false, function(error) {
        if (error) console.log('SAVE: the browser refused to store the settings: ' + error);
      });
});
}  // namespace

void WebStorage::saveIfDue() {
  if (dirty_) saveNow();
}

void WebStorage::saveNow() {
  dirty_ = false;
  // The settings file is written on a thread of its own: copy it once it is there.
  UserDefault::instance().flush();
  syncToBrowser();
}

}  // namespace rex
