// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace rex {

// `base`/`name`, made with mode 0700 when it is not there, and used only when it is a real
// folder (not a link) that belongs to this user and that nobody else may enter. Empty, with the
// reason in `why`, otherwise: a folder another user made, or a link left in its place, is never
// written to.
std::string privateFolder(const std::string& base, const std::string& name, std::string& why);

// Where the settings go when the system names no data folder for the game: a private folder in
// the user's runtime folder, else in the temporary folder under a name with the user's id, else
// a fresh folder of our own for this run only (settings then last one run).
std::string fallbackSettingsFolder();

}  // namespace rex
