// SPDX-License-Identifier: MIT
#include "TempResourceFolder.h"

#include <unistd.h>

#include <fstream>

namespace gametest {

// The process id keeps test programs running side by side out of each other's folders. Within one
// process the name must differ between living objects, as the first to go removes the folder for
// both.
TempResourceFolder::TempResourceFolder(const std::string& name)
    : dir_(std::filesystem::temp_directory_path() /
           ("rex-" + name + "-" + std::to_string(::getpid()))) {
  std::filesystem::create_directories(dir_);
}

TempResourceFolder::~TempResourceFolder() {
  // With an error code remove_all reports a failure instead of throwing; an exception leaving a
  // destructor would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

namespace {
// One fixture's keys as the shape editor writes them.
std::string fixtureKeys(float density, float friction, float restitution) {
  // These are keys without an enclosing dict, so that the caller can add the fixture's type and
  // geometry behind them. The numbers get six decimals: 0.3 is written as 0.300000.
  return "<key>density</key><real>" + std::to_string(density) + "</real><key>friction</key><real>" +
         std::to_string(friction) + "</real><key>restitution</key><real>" +
         std::to_string(restitution) +
         "</real><key>filter_categoryBits</key><integer>1</integer>"
         "<key>filter_maskBits</key><integer>65535</integer>"
         "<key>filter_groupIndex</key><integer>0</integer><key>isSensor</key><false/>";
}

// The fixture text becomes the one dict of the fixtures array. Names go in unescaped, so they must
// not hold characters such as < or &.
std::string body(const std::string& name, const std::string& fixture) {
  return "<key>" + name + "</key><dict><key>anchorpoint</key><string>{0.5,0.5}</string>" +
         "<key>fixtures</key><array><dict>" + fixture + "</dict></array></dict>";
}
}  // namespace

void TempResourceFolder::writeOpenShapes(const std::string& file, const std::string& wall,
                                         float wallFriction,
                                         const std::vector<Round>& rounds) const {
  // The wall is a triangle with legs of 10 points at (5000, 5000), about 156 metres out on each
  // axis at 32 points a metre. Its density is 0, while the round bodies get 1.
  std::string bodies = body(wall, fixtureKeys(0, wallFriction, 0) +
                                      "<key>fixture_type</key><string>POLYGON</string>"
                                      "<key>polygons</key><array><array><string>{5000,5000}"
                                      "</string><string>{5010,5000}</string><string>{5000,5010}"
                                      "</string></array></array>");
  for (const Round& r : rounds)
    bodies += body(r.name, fixtureKeys(1, r.friction, r.restitution) +
                               "<key>fixture_type</key><string>CIRCLE</string><key>circle</key>"
                               "<dict><key>radius</key><real>" +
                               std::to_string(r.radius) +
                               "</real><key>position</key><string>{0,0}</string></dict>");
  // The stream is a temporary, closed at the end of this statement, so the file is written out
  // before the method returns. An existing file of that name is replaced.
  std::ofstream(dir_ / file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<plist version=\"1.0\"><dict><key>metadata</key><dict>"
                                "<key>format</key><integer>1</integer><key>ptm_ratio</key>"
                                "<real>32</real></dict><key>bodies</key><dict>"
                             << bodies << "</dict></dict></plist>\n";
}

}  // namespace gametest
