// SPDX-License-Identifier: MIT
#include <sys/stat.h>

#include <climits>
#include <functional>

#include "IoFixture.h"
#include "core/Application.h"
#include "io/UserDefault.h"

namespace rex {
namespace {

// Drives the settings store through its singleton and checks it against the UserDefault.xml file
// in the fixture's folder. Values are set, flushed and read back after a reload, which stands for
// the next launch; other tests damage or replace the file first. The log lines gathered in lines_
// are checked too, since a failure is to be reported once, not on every attempt. The store
// outlives each test, so its observer and contents are reset before and after.
class UserDefaultTest : public test::IoFixture {
 protected:
  void SetUp() override {
    IoFixture::SetUp();
    store().reload();
    store().setObserver(nullptr);
  }
  void TearDown() override {
    // The observer goes first: the one set in the first test writes to a local vector that no
    // longer exists by now. The reload comes before the base teardown, while the fixture is still
    // in place.
    store().setObserver(nullptr);
    store().reload();
    IoFixture::TearDown();
  }
  static UserDefault& store() { return UserDefault::instance(); }
  bool tempLeft() const { return std::filesystem::exists(path("UserDefault.xml.tmp")); }
};

TEST_F(UserDefaultTest, ValuesSurviveARestartExactly) {
  std::vector<std::pair<std::string, std::string>> seen;
  store().setObserver([&](const std::string& k, const std::string& v) { seen.emplace_back(k, v); });
  // Values that XML handling tends to change: markup needs escaping, blank text may be dropped,
  // and a parser turns a raw CR LF into a single LF, so carriage returns cannot be written raw.
  const std::pair<std::string, std::string> strings[] = {
      {"name", "Rex"},
      {"empty", ""},
      {"markup", "<b>&amp;\"quoted\" 'single'</b>"},
      {"spaces", "  padded  "},
      {"blank", "   "},
      {"crlf", "a\r\nb\r"},
      {"lines", "one\ntwo\tthree"},
      {"unicode", "T-Rex \xF0\x9F\xA6\x96 caf\xC3\xA9"},
      {"key with spaces & <signs>", "ok"},
  };
  for (auto& [k, v] : strings) store().setStringForKey(k, v);
  store().setIntegerForKey("min", INT_MIN);
  store().setIntegerForKey("max", INT_MAX);
  store().setIntegerForKey("stars", 0);
  store().setBoolForKey("sound", false);
  store().setBoolForKey("tutorialDone", true);
  EXPECT_TRUE(store().flush());
  EXPECT_FALSE(tempLeft());
  EXPECT_TRUE(lines_.empty());

  store().reload();  // as the next launch would
  for (auto& [k, v] : strings) EXPECT_EQ(store().getStringForKey(k, "default"), v) << k;
  EXPECT_EQ(store().getIntegerForKey("min", 5), INT_MIN);
  EXPECT_EQ(store().getIntegerForKey("max", 5), INT_MAX);
  // A stored 0 or false must not be taken for an absent key, so the defaults asked for here are
  // the opposite.
  EXPECT_EQ(store().getIntegerForKey("stars", 5), 0);
  EXPECT_FALSE(store().getBoolForKey("sound", true));
  EXPECT_TRUE(store().getBoolForKey("tutorialDone", false));

  // Absent keys and values of another type give the default.
  EXPECT_EQ(store().getIntegerForKey("absent", 7), 7);
  EXPECT_EQ(store().getIntegerForKey("name", 7), 7);
  EXPECT_EQ(store().getIntegerForKey("empty", 7), 7);
  EXPECT_TRUE(store().getBoolForKey("name", true));
  EXPECT_EQ(store().getStringForKey("absent", "dflt"), "dflt");
  // Above INT_MAX (2147483647), so the read gives the default, not a clipped or wrapped number.
  store().setStringForKey("big", "99999999999");
  EXPECT_EQ(store().getIntegerForKey("big", 7), 7);

  // Nine strings are set first, so min is entry 9, max 10, stars 11, sound 12 and tutorialDone 13.
  // The observer gets numbers and booleans as text.
  ASSERT_GE(seen.size(), 14u);
  EXPECT_EQ(seen[9], std::make_pair(std::string("min"), std::to_string(INT_MIN)));
  EXPECT_EQ(seen[12], std::make_pair(std::string("sound"), std::string("false")));
  EXPECT_EQ(seen[13], std::make_pair(std::string("tutorialDone"), std::string("true")));
}

TEST_F(UserDefaultTest, AnInterruptedWriteLeavesTheOldFile) {
  store().setIntegerForKey("level", 3);
  ASSERT_TRUE(store().flush());
  std::string before = readFile("UserDefault.xml");

  // A crash while writing the temporary file, before the rename.
  writeFile("UserDefault.xml.tmp", before.substr(0, before.size() / 2));
  // The settings file itself is whole, so the half-written one beside it is ignored and is gone
  // once level has been read.
  store().reload();
  EXPECT_EQ(store().getIntegerForKey("level"), 3);
  EXPECT_FALSE(tempLeft());
  EXPECT_TRUE(lines_.empty());

  // A write that cannot finish (here the temporary file cannot be created) keeps the old file
  // byte for byte, keeps the value in memory, logs once however often it is tried and is retried
  // by flush.
  std::filesystem::create_directory(path("UserDefault.xml.tmp"));
  store().setIntegerForKey("level", 4);
  EXPECT_FALSE(store().flush());
  store().setIntegerForKey("level", 4);
  store().setIntegerForKey("level", 5);
  EXPECT_FALSE(store().flush());
  EXPECT_EQ(lines_.size(), 1u);
  EXPECT_EQ(readFile("UserDefault.xml"), before);
  EXPECT_EQ(store().getIntegerForKey("level"), 5);

  // No setter runs between this and the flush, so the 5 written is the one kept pending since the
  // failed attempts.
  std::filesystem::remove(path("UserDefault.xml.tmp"));
  EXPECT_TRUE(store().flush());
  store().reload();
  EXPECT_EQ(store().getIntegerForKey("level"), 5);

  // Once writing works again, a new failure is logged again.
  std::filesystem::create_directory(path("UserDefault.xml.tmp"));
  store().setIntegerForKey("level", 6);
  EXPECT_FALSE(store().flush());
  EXPECT_EQ(lines_.size(), 2u);
  std::filesystem::remove(path("UserDefault.xml.tmp"));
  EXPECT_TRUE(store().flush());
}

TEST_F(UserDefaultTest, GoingToTheBackgroundPutsTheLastValueOnDisk) {
  for (int level = 1; level <= 40; ++level) store().setIntegerForKey("level", level);
  Application::instance().didEnterBackground();
  // The tags on both sides make sure that 40 is the whole value.
  EXPECT_NE(readFile("UserDefault.xml").find(">40</entry>"), std::string::npos);
  EXPECT_FALSE(tempLeft());
}

TEST_F(UserDefaultTest, ACorruptFileResetsToDefaultsWithOneLogLine) {
  store().setIntegerForKey("level", 3);
  store().setStringForKey("name", "Rex");
  ASSERT_TRUE(store().flush());
  std::string good = readFile("UserDefault.xml");
  // The last case is well-formed and even has an entry for level, so reading 9 would mean that the
  // root element went unchecked.
  const std::pair<const char*, std::string> cases[] = {
      {"truncated", good.substr(0, good.size() - 12)},
      {"empty", ""},
      {"garbage", "\x01\x02 not xml at all"},
      {"another document", "<?xml version=\"1.0\"?><html><entry key=\"level\">9</entry></html>"},
  };
  for (auto& [what, contents] : cases) {
    SCOPED_TRACE(what);
    writeFile("UserDefault.xml", contents);
    lines_.clear();
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("level", -1), -1);
    EXPECT_EQ(store().getStringForKey("name"), "");
    EXPECT_EQ(lines_.size(), 1u);

    // The next change writes a sound file again.
    store().setIntegerForKey("level", 5);
    // Nothing here calls flush, so the 5 must reach the disk by the set or by the reload itself
    // before the file is read.
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("level", -1), 5);
    EXPECT_EQ(lines_.size(), 1u);
  }
}

TEST_F(UserDefaultTest, ASettingsFileThatIsNoSaneFileGivesDefaultsAndStaysWhereItIs) {
  namespace fs = std::filesystem;
  const std::string settings = path("UserDefault.xml").string();
  std::string huge = "<?xml version=\"1.0\"?><userDefaultRoot><entry key=\"level\">9</entry>";
  // Pads to 1048577 characters, one over a mebibyte, before the closing tag. The document is
  // otherwise well-formed, so only its size can keep level from reading 9.
  huge += std::string((1 << 20) + 1 - huge.size(), ' ') + "</userDefaultRoot>";
  writeFile("elsewhere.xml", huge.substr(0, 64) + "</userDefaultRoot>");
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a folder", [&] { fs::create_directory(settings); }},
      {"a folder with files", [&] { writeFile("UserDefault.xml/inner", "x"); }},
      {"over a mebibyte", [&] { writeFile("UserDefault.xml", huge); }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0); }},
      {"a link", [&] { fs::create_symlink(path("elsewhere.xml"), settings); }},
  };
  for (auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    // An earlier case leaves a folder with a file in it, which a plain remove would refuse to
    // delete.
    fs::remove_all(settings);
    make();
    // Looks at the link itself, not its target, so a link replaced by an ordinary file would be
    // noticed.
    auto before = fs::symlink_status(settings).type();
    lines_.clear();
    // An ordinary open of the pipe for reading would wait for a writer, and the test would hang
    // here.
    store().reload();
    EXPECT_EQ(store().getIntegerForKey("level", -1), -1);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("starting from defaults"), std::string::npos);
    EXPECT_EQ(fs::symlink_status(settings).type(), before);
  }
}

}  // namespace
}  // namespace rex
