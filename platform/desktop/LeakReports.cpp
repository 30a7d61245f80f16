// SPDX-License-Identifier: MIT
#include "desktop/LeakReports.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

namespace rex {

#if defined(__SANITIZE_ADDRESS__)
// Walks the loaded objects and reopens each "_dri.so" by its path: RTLD_NOLOAD finds only a copy
// already in memory, and RTLD_NODELETE pins that copy there.
void keepGlDriverForLeakReports() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        size_t n = name ? std::strlen(name) : 0;
        if (n > 7 && std::strcmp(name + n - 7, "_dri.so") == 0)
          dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        // Zero lets the walk go on to the next object.
        return 0;
      },
      nullptr);
}
#else
void keepGlDriverForLeakReports() {}
#endif

}  // namespace rex
