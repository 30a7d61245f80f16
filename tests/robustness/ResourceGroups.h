// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace robustness {

// What a damaged run does to the files of a group.
enum class Damage {
  Removed,
  Truncated,  // cut to two fifths of its length
};

// The files of one kind that one class asks for (the manifest's rows), as a test removes or
// truncates them together. A sheet's plist and its texture are separate groups.
struct ResourceGroup {
  std::string className;  // "*": every build
  std::string
      kind;  // "images", "sheet plists", "sheet textures", "sounds", "data", "shapes", "fonts"
  Damage damage = Damage::Removed;

  // "SecondScene_images_removed".
  std::string name() const;
  // The group's resource names that the built folder holds (a sheet's texture found through
  // its plist's metadata, as the game finds it).
  std::vector<std::string> files(const std::string& resources) const;
};

// The name, for test listings.
void PrintTo(const ResourceGroup& group, std::ostream* out);

// Every group of the classes in this build (the shell screens, their overlays and the built
// mini-games), in every damage that tells something: sounds only removed (the headless host never
// decodes them; truncated sounds meet the desktop mixer in their own test).
std::vector<ResourceGroup> resourceGroups();

// A copy of `resources` in `to` with the files damaged. Untouched files are hard links to the
// originals, so a copy costs next to nothing; a truncated file is a new file.
void damagedCopy(const std::string& resources, const ResourceGroup& group,
                 const std::vector<std::string>& files, const std::string& to);

}  // namespace robustness
