// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "base/Log.h"
#include "io/GeometryText.h"
#include "io/PlistReader.h"

namespace rex {
namespace {

// Parses small XML property lists, wrapped in a root by plist(), and checks the Value trees that
// come back, then does the same for the geometry strings such lists carry. Bad input shows up in
// the result and not as an exception: null or an empty dictionary with one log line for property
// lists, a zero value for geometry.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
}

TEST(PlistReader, EveryScalarArrivesAsText) {
  Value v = PlistReader::parse(
      plist("<dict><key>s</key><string>hi</string><key>i</key><integer>-7</integer>"
            "<key>r</key><real>0.5</real><key>t</key><true/><key>f</key><false/></dict>"));
  ASSERT_TRUE(v.isMap());
  EXPECT_EQ(v["s"].asString(), "hi");
  EXPECT_EQ(v["i"].asString(), "-7");
  EXPECT_EQ(v["i"].asInt(), -7);
  EXPECT_EQ(v["r"].asString(), "0.5");
  EXPECT_FLOAT_EQ(v["r"].asFloat(), 0.5f);
  EXPECT_EQ(v["t"].asString(), "1");
  EXPECT_EQ(v["f"].asString(), "0");
  EXPECT_TRUE(v["missing"].isNull());
}

TEST(PlistReader, KeepsDictionaryOrderAndNesting) {
  Value v =
      PlistReader::parse(plist("<dict><key>b</key><array><string>{1,2}</string><array/></array>"
                               "<key>a</key><dict/></dict>"));
  ASSERT_EQ(v.asMap().size(), 2u);
  // The document puts b before a, so a map sorted by key would fail here.
  EXPECT_EQ(v.asMap().begin()->first, "b");
  ASSERT_EQ(v["b"].asVector().size(), 2u);
  // An empty array stays an array and does not turn into null.
  EXPECT_TRUE(v["b"].asVector()[1].isVector());
  EXPECT_TRUE(v["a"].isMap());
}

TEST(PlistReader, BrokenDocumentsGiveNullAndALogLine) {
  std::vector<std::string> lines;
  setLogSink([&](const std::string& l) { lines.push_back(l); });
  setLogToStderr(false);
  const char* cases[] = {
      "",                                                   // empty
      "<plist><dict><key>a</key><string>x</string>",        // truncated
      "<notplist/>",                                        // wrong root
      "<plist><dict><key>a</key></dict></plist>",           // key without value
      "<plist><dict><string>x</string></dict></plist>",     // value without key
      "<plist><dict><key>a</key><banana/></dict></plist>",  // unknown element
      "<plist></plist>",                                    // no root object
  };
  for (const char* c : cases) {
    // Cleared for each case, so a count of one means this document logged exactly one line.
    lines.clear();
    EXPECT_TRUE(PlistReader::parse(c, "case").isNull()) << c;
    EXPECT_EQ(lines.size(), 1u) << c;
  }
  lines.clear();
  // The file version answers a failure with an empty dictionary, so callers can look keys up
  // without a null check, and the log line names the path.
  EXPECT_TRUE(PlistReader::dictionaryFromFile("no/such/file.plist").empty());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no/such/file.plist"), std::string::npos);
  setLogSink(nullptr);
  setLogToStderr(true);
}

TEST(GeometryText, ParsesPointsSizesAndRects) {
  EXPECT_EQ(pointFromString("{64,-32}"), Vec2(64, -32));
  EXPECT_EQ(pointFromString(" { 1.5 , 2 } "), Vec2(1.5f, 2));
  EXPECT_EQ(sizeFromString("{10,20}"), Size(10, 20));
  EXPECT_EQ(rectFromString("{{1,2},{30,40}}"), Rect(1, 2, 30, 40));
  // A malformed point is dropped whole: "{1,2,3}" gives (0,0), not (1,2).
  for (const char* bad : {"", "{}", "{1}", "1,2", "{1,2,3}", "{a,b}", "{{1,2}}", "{1,"})
    EXPECT_EQ(pointFromString(bad), Vec2()) << bad;
  // The good origin is not kept when the size is broken.
  EXPECT_EQ(rectFromString("{{1,2},{3}}"), Rect());
}

}  // namespace
}  // namespace rex
