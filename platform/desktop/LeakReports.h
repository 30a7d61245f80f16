// SPDX-License-Identifier: MIT
#pragma once

namespace rex {

// In a build with AddressSanitizer, keeps the system's GL driver (a "*_dri.so" the GL library
// loaded for the window) in memory until the process ends, so that the leak checker's report at
// exit can name it and tests/sanitize/lsan.supp can suppress what the driver itself never frees.
// Unloaded before the report, its frames show only as an unknown module. Does nothing otherwise.
void keepGlDriverForLeakReports();

}  // namespace rex
