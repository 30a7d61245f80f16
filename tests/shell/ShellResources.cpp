// SPDX-License-Identifier: MIT
#include "ShellResources.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "render/PngWriter.h"

namespace fs = std::filesystem;

namespace shell_fixture {
namespace {

// Writes the pictures, property lists and font that the shell screens load into temporary folders.
// root() fills a complete folder on its first call and hands out the same path afterwards. The two
// variant folders hold just the pictures that differ, so they work when searched ahead of root().
// removeAll() deletes the folders and forgets their paths, after which a new call would build them
// again. The three tables below run in parallel, with index 0 for department 1.
const char* const kCodes[] = {"YK", "NEK", "GK", "BF", "JZ", "YK2", "NK", "TJ"};
// Games per department. It sets both the number of button pictures and the number of positions,
// which have to agree.
const int kCounts[] = {2, 3, 1, 1, 5, 4, 4, 4};
const char* const kAnimations[] = {"yake",   "erke",  "guke",  "bingfang",
                                   "jizhen", "yanke", "neike", "tijian"};
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string makeFolder() {
  std::string pattern = (fs::temp_directory_path() / "rex-shell-XXXXXX").string();
  // mkdtemp() replaces the X's in place, so the string itself becomes the name of the new folder.
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

// An opaque picture of one colour; the colour is drawn from the name so screenshots tell the
// pictures apart.
void picture(const std::string& folder, const std::string& name, rex::Size size) {
  const int w = int(size.width), h = int(size.height);
  const size_t hash = std::hash<std::string>{}(name);
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    // Each channel takes other bits of the hash and stays within 64 to 223. A hash of 0x0A0B0C
    // gives 108, 11 and 10 after the remainder, so the colour is (172, 75, 74).
    rgba[i] = uint8_t(64 + hash % 160);
    rgba[i + 1] = uint8_t(64 + (hash >> 8) % 160);
    rgba[i + 2] = uint8_t(64 + (hash >> 16) % 160);
    rgba[i + 3] = 255;
  }
  // A name may contain subfolders. Folders that exist already are no error.
  fs::create_directories(fs::path(folder + "/" + name).parent_path());
  rex::writePng(folder + "/" + name, rgba, w, h);
}

void text(const std::string& folder, const std::string& name, const std::string& contents) {
  // The temporary stream is closed at the end of the statement, so the file is complete when the
  // function returns. The folder must exist by then.
  std::ofstream(folder + "/" + name) << contents;
}

// The body goes in as it is, without escaping, so callers must pass finished XML.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body +
         "</plist>\n";
}

std::string pointText(rex::Vec2 p) {
  char s[64];
  // %g drops trailing zeros: (250, 110) is written as {250,110}.
  std::snprintf(s, sizeof s, "{%g,%g}", p.x, p.y);
  return s;
}

// One inner array per department, one point string per game. Department 1 has two games and gets
// {250,110} and {410,110}.
std::string buttonPositions() {
  std::string rows;
  for (int d = 0; d < 8; ++d) {
    rows += "<array>";
    for (int i = 0; i < kCounts[d]; ++i)
      rows += "<string>" + pointText(gameButtonPosition(i)) + "</string>";
    rows += "</array>";
  }
  return plist("<array>" + rows + "</array>");
}

// A sheet of kDinosaurFrames frames in one row, named "<animation>_01.png" onward.
void animationSheet(const std::string& folder, const std::string& animation) {
  const rex::Size f = kDinosaurFrame;
  // All frames side by side: 12 of 100 x 150 make a sheet of 1200 x 150.
  picture(folder, animation + "_an.png", {f.width * kDinosaurFrames, f.height});
  std::string frames;
  for (int k = 1; k <= kDinosaurFrames; ++k) {
    char name[64], rect[96], size[64];
    std::snprintf(name, sizeof name, "%s_%02d.png", animation.c_str(), k);
    // Frame k starts at (k - 1) widths, so the third one is {{200,0},{100,150}}. Names count from
    // 1, offsets from 0.
    std::snprintf(rect, sizeof rect, "{{%g,0},{%g,%g}}", (k - 1) * f.width, f.width, f.height);
    std::snprintf(size, sizeof size, "{%g,%g}", f.width, f.height);
    frames += std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
              "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>" +
              "<key>sourceSize</key><string>" + size + "</string></dict>";
  }
  text(folder, animation + "_an.plist",
       plist("<dict><key>frames</key><dict>" + frames +
             "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
             "<key>textureFileName</key><string>" +
             animation + "_an.png</string></dict></dict>"));
}

void writeBase(const std::string& folder) {
  const rex::Size screen{1136, 640};
  for (const char* name : {"Default-Landscape.png", "game_bg.png", "RoomChoose_bg1.png",
                           "RoomChoose_bg2.png", "bg.png"})
    picture(folder, name, screen);
  picture(folder, "beginButton.png", {141, 143});
  picture(folder, "parentButton.png", {132, 146});
  for (const char* title :
       {"gameName_en.png", "gameName_fr.png", "gameName_de.png", "gameName_es.png"})
    picture(folder, title, {600, 200});

  picture(folder, "Fi_back.png", kBackSize);
  for (int n = 1; n <= 8; ++n)
    picture(folder, "RoomChoose_room" + std::to_string(n) + ".png", kRoomSize);
  picture(folder, "RoomChoose_door1.png", {600, 640});
  picture(folder, "RoomChoose_door2.png", {600, 640});

  picture(folder, "Se_back.png", kBackSize);
  picture(folder, "Se_frame.png", {1136, 106});
  text(folder, "gameItempos.plist", buttonPositions());
  for (int d = 0; d < 8; ++d) {
    const std::string code = kCodes[d];
    picture(folder, "Se_" + code + "_bg.png", screen);
    // Buttons are lettered from A, so department 1 gets Se_YK_A2.png and Se_YK_B2.png.
    for (int i = 0; i < kCounts[d]; ++i)
      picture(folder, "Se_" + code + "_" + char('A' + i) + "2.png", kGameButtonSize);
    animationSheet(folder, kAnimations[d]);
  }
  picture(folder, "Th_back.png", kBackSize);

  picture(folder, "parentCancel.png", kCancelSize);
  picture(folder, "facebookBtn.png", kSocialSize);
  picture(folder, "twitterBtn.png", kSocialSize);
  for (int k = 2; k <= 4; ++k) picture(folder, "aa" + std::to_string(k) + ".png", kTileSize);

  fs::create_directories(folder + "/fonts");
  // Needs the DejaVu font installed on the machine. Without it copy_file() throws and the fixture
  // is not completed.
  fs::copy_file(kFont, folder + "/fonts/DejaVuSans-Bold.ttf", fs::copy_options::skip_existing);
}

// An empty path means that the folder has not been made yet.
std::string g_root, g_overlap, g_wide;

}  // namespace

// Buttons are 150 wide and 160 apart, which leaves gaps of 10 so that their boxes never overlap.
// The fifth one, i = 4, sits at x = 890.
rex::Vec2 gameButtonPosition(int i) {
  return {250.0f + 160.0f * i, 110};
}

const std::string& root() {
  if (g_root.empty()) {
    g_root = makeFolder();
    writeBase(g_root);
  }
  return g_root;
}

const std::string& overlapRoot() {
  if (g_overlap.empty()) {
    g_overlap = makeFolder();
    picture(g_overlap, "facebookBtn.png", {320, 340});
    picture(g_overlap, "twitterBtn.png", {400, 80});
  }
  return g_overlap;
}

const std::string& wideBackgroundRoot() {
  if (g_wide.empty()) {
    g_wide = makeFolder();
    picture(g_wide, "bg.png", {1280, 720});
    // Narrower than the page's offset from the screen (72 points), so a test in the wrong space
    // misses them.
    picture(g_wide, "facebookBtn.png", {120, 60});
    picture(g_wide, "twitterBtn.png", {120, 60});
  }
  return g_wide;
}

void removeAll() {
  // With an error code remove_all() does not throw, so one folder that cannot be deleted does not
  // keep the others from being tried.
  std::error_code ignored;
  for (std::string* folder : {&g_root, &g_overlap, &g_wide}) {
    if (!folder->empty()) fs::remove_all(*folder, ignored);
    folder->clear();
  }
}

}  // namespace shell_fixture
