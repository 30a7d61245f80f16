// SPDX-License-Identifier: MIT
#include "ResourceGroups.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "GameRegistry.h"
#include "io/PlistReader.h"

namespace robustness {

namespace fs = std::filesystem;

namespace {

// The screens and overlays of the shell, and the manifest's mark for files every build ships.
const char* const kShellClasses[] = {"*",           "Intro",     "HelloWorld",   "ParentScene",
                                     "SecondScene", "DoorLayer", "YK_MainLayer", "CompletedLayer"};

// One manifest entry: a resource name, its kind, and the classes that ask for it, "*" among them
// for files of every build.
struct Row {
  std::string kind, name;
  std::vector<std::string> classes;
};

// The manifest's rows, read by the build's manifest tool (the one reader of the manifest).
const std::vector<Row>& manifest() {
  // Parsed on the first call and kept for the whole process, since the functions below walk the
  // rows once for each group or each pair of class and kind.
  static const std::vector<Row> rows = [] {
    std::vector<Row> out;
    std::ifstream in(REX_MANIFEST_ROWS);
    for (const nlohmann::json& row : nlohmann::json::parse(in))
      out.push_back({row["kind"], row["name"], row["classes"].get<std::vector<std::string>>()});
    return out;
  }();
  return rows;
}

std::set<std::string> builtClasses() {
  // A set drops repeated class names and keeps them sorted, so the groups, and the tests made from
  // them, come in a stable order.
  std::set<std::string> classes(std::begin(kShellClasses), std::end(kShellClasses));
  for (const GameEntry* e : GameRegistry::built()) classes.insert(e->className);
  return classes;
}

// The manifest's kinds of row each group takes.
const std::map<std::string, std::vector<std::string>> kRowKinds = {
    {"images", {"image"}},         {"sheet plists", {"sheet"}},
    {"sheet textures", {"sheet"}}, {"sounds", {"sound", "music"}},
    {"data", {"plist"}},           {"shapes", {"shape-plist"}},
    {"fonts", {"font"}},
};

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The texture a sheet names in its metadata, next to the plist (the plist's name with .png
// when it names none).
std::string sheetTexture(const std::string& resources, const std::string& plist) {
  rex::Value root = rex::PlistReader::parse(readAll(fs::path(resources) / plist), plist);
  const rex::Value& meta = root["metadata"];
  // The texture name is taken relative to the plist's own folder: a plist a/door.plist that names
  // door.png gives a/door.png, and so does one that names nothing.
  std::string texture = meta["realTextureFileName"].asString();
  if (texture.empty()) texture = meta["textureFileName"].asString();
  if (texture.empty()) texture = fs::path(plist).replace_extension(".png").filename().string();
  return (fs::path(plist).parent_path() / texture).generic_string();
}

}  // namespace

std::string ResourceGroup::name() const {
  // The name becomes part of a googletest test name, which takes only letters, digits and
  // underscores. That is why "*" is spelled out and spaces are replaced: "*" with "sheet plists",
  // removed, gives Every_sheet_plists_removed.
  std::string n = (className == "*" ? "Every" : className) + "_" + kind + "_" +
                  (damage == Damage::Removed ? "removed" : "truncated");
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
}

// googletest finds this through the namespace of ResourceGroup, so it has to stay in the same
// namespace as the struct.
void PrintTo(const ResourceGroup& group, std::ostream* out) {
  *out << group.name();
}

std::vector<std::string> ResourceGroup::files(const std::string& resources) const {
  std::vector<std::string> out;
  // A kind outside the table throws std::out_of_range here.
  const std::vector<std::string>& kinds = kRowKinds.at(kind);
  for (const Row& row : manifest()) {
    if (std::find(kinds.begin(), kinds.end(), row.kind) == kinds.end()) continue;
    // The class must be listed by name: a row marked only "*" belongs to the "*" group and not to
    // the groups of the single screens.
    if (std::find(row.classes.begin(), row.classes.end(), className) == row.classes.end()) continue;
    std::string file = kind == "sheet textures" ? sheetTexture(resources, row.name) : row.name;
    std::error_code ec;
    // Files missing from the folder are passed over without an exception. A name is kept once even
    // if two sheets share a texture, because damagedCopy would otherwise cut it twice: 1000 bytes
    // to 400, then to 160.
    if (fs::is_regular_file(fs::path(resources) / file, ec) &&
        std::find(out.begin(), out.end(), file) == out.end())
      out.push_back(file);
  }
  return out;
}

std::vector<ResourceGroup> resourceGroups() {
  std::vector<ResourceGroup> groups;
  const std::set<std::string> built = builtClasses();
  for (const std::string& cls : built) {
    for (const auto& [kind, rowKinds] : kRowKinds) {
      bool any = false;
      // Only the manifest is asked here, not the disk, so a group can still turn out to have no
      // files; the test skips such a group.
      for (const Row& row : manifest())
        if (std::find(rowKinds.begin(), rowKinds.end(), row.kind) != rowKinds.end() &&
            std::find(row.classes.begin(), row.classes.end(), cls) != row.classes.end())
          any = true;
      if (!any) continue;
      groups.push_back({cls, kind, Damage::Removed});
      if (kind != "sounds") groups.push_back({cls, kind, Damage::Truncated});
    }
  }
  return groups;
}

void damagedCopy(const std::string& resources, const ResourceGroup& group,
                 const std::vector<std::string>& files, const std::string& to) {
  std::error_code linkFailed;
  // Hard links work only within one file system, so this first try may fail; the error code keeps
  // that from throwing.
  fs::copy(resources, to, fs::copy_options::recursive | fs::copy_options::create_hard_links,
           linkFailed);
  if (linkFailed) {  // another file system: plain copies
    // The failed try may have left part of the tree behind, and a plain copy stops at a file that
    // already exists, so the folder is emptied first. An error in this second copy does throw.
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(resources, to, fs::copy_options::recursive);
  }
  for (const std::string& file : files) {
    const fs::path target = fs::path(to) / file;
    // The contents must be read before the name is removed. Writing through the existing link
    // instead would cut the original as well.
    const std::string contents = readAll(target);
    fs::remove(target);  // a hard link: the original stays whole
    if (group.damage == Damage::Truncated) {
      std::ofstream out(target, std::ios::binary);
      // Multiplying before dividing keeps the fraction in whole numbers: 1000 bytes leave 400, and
      // a file of one or two bytes becomes empty.
      out.write(contents.data(), std::streamsize(contents.size() * 2 / 5));
    }
  }
}

}  // namespace robustness
