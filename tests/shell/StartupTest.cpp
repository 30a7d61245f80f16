// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "GameManager.h"
#include "ShellTest.h"
#include "VisibleRect.h"
#include "core/Director.h"
#include "core/GLView.h"

using namespace rex;
using nlohmann::json;

namespace {

// Checks the start of the game: the splash, the title with its language image and back key, and
// the music after a pause. Beside these stand two plain tests, one for the department registry and
// one for the cached visible rectangle. The fixture's helpers reduce the events after a mark to
// log texts, music operations or a count of effect operations, so a test can compare whole
// sequences. The plain tests boot no game and work on shared objects directly.
class Startup : public ShellTest {
 protected:
  std::vector<std::string> logsSince(size_t from) {
    std::vector<std::string> out;
    for (const json& e : since(from, "log")) out.push_back(e["text"]);
    return out;
  }
  std::vector<std::string> musicSince(size_t from) {
    std::vector<std::string> out;
    for (const json& e : since(from, "music")) out.push_back(e["op"]);
    return out;
  }
  int effectOpsSince(size_t from, const std::string& op) {
    int n = 0;
    for (const json& e : since(from, "effect")) n += e["op"] == op;
    return n;
  }
};

TEST_F(Startup, TheSplashStaysTwoSecondsEvenWhenTouchedThenFadesToTheTitle) {
  boot();
  ASSERT_EQ(running(), "Intro");
  // Touches and back keys are spread over the first part of the splash; none may shorten it or
  // reach the host.
  for (int i = 0; i < 10; ++i) {
    tap(Vec2(568, 320));
    back();
    wait(0.1);
  }
  EXPECT_EQ(running(), "Intro");
  wait(0.8);  // 2.0 s in, the fade has just started
  std::vector<json> changes = events("scene");
  // The first event belongs to the splash itself, the second to the change to the title.
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1]["to"], "HelloWorld");
  EXPECT_EQ(changes[1]["transition"], "Fade");
  EXPECT_DOUBLE_EQ(changes[1]["duration"].get<double>(), 1.0);
  // The change can fall on the frame before or after the two second point, so one frame at 60 per
  // second is allowed.
  EXPECT_NEAR(changes[1]["t"].get<double>(), 2.0, 1.0 / 60);
  EXPECT_TRUE(events("host").empty()) << "the splash answered the back key";
  // The host exists already, so this goes on with the running game instead of booting a new one.
  toTitle();
  std::vector<json> music = events("music");
  ASSERT_FALSE(music.empty());
  EXPECT_EQ(music.back()["path"], "mp3/Begin_sound.mp3");
  EXPECT_EQ(music.back()["loop"], true);
}

TEST_F(Startup, TheTitleImageFollowsTheDeviceLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"en", "gameName_en.png"}, {"fr", "gameName_fr.png"}, {"de", "gameName_de.png"},
      {"es", "gameName_es.png"}, {"it", "gameName_en.png"}, {"zh", "gameName_en.png"},
  };
  for (auto [language, image] : cases) {
    SCOPED_TRACE(language);
    Boot options;
    options.language = language;
    boot(options);
    toTitle();
    EXPECT_EQ(countImage(image), 1);
    // Counting all four pictures shows that no other language's title is on screen beside the
    // expected one.
    int titles = 0;
    for (const char* any :
         {"gameName_en.png", "gameName_fr.png", "gameName_de.png", "gameName_es.png"})
      titles += countImage(any);
    EXPECT_EQ(titles, 1);
  }
}

TEST_F(Startup, TheBackKeyOnTheTitleAsksTheHostToLeaveOnce) {
  toTitle();
  size_t from = mark();
  back();
  frames(2);
  std::vector<json> calls = since(from, "host");
  // Two frames have passed since the key, so a repeated request would show as a second call.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["call"], "exitGame1");
  EXPECT_EQ(logsSince(from),
            (std::vector<std::string>{"jobj---", "isHave--", "isHave", "jni-java函数执行完毕"}));
  EXPECT_EQ(running(), "HelloWorld") << "the game changes nothing of its own";
}

TEST_F(Startup, ComingBackToTheForegroundResumesMusicOnlyWhereTheTitleLeftItOn) {
  toTitle();
  size_t from = mark();
  host().pause();
  host().resume();
  frames(1);
  // The whole sequence is compared, so an extra or missing music operation fails too.
  EXPECT_EQ(musicSince(from), (std::vector<std::string>{"pause", "resume"}));
  EXPECT_EQ(effectOpsSince(from, "pauseAll"), 1);
  EXPECT_EQ(effectOpsSince(from, "resumeAll"), 1);

  // A department clears the key: effects come back, the music does not.
  toCorridor();
  Node* door = byTags({101, 103});  // the overlay's first room
  ASSERT_NE(door, nullptr);
  tap(door);
  wait(4.0);
  settle();
  ASSERT_EQ(running(), "YK_MainLayer");
  // A new mark leaves out the first pause and the music events of the walk to the department.
  from = mark();
  host().pause();
  host().resume();
  frames(1);
  EXPECT_EQ(musicSince(from), (std::vector<std::string>{"pause"}));
  EXPECT_EQ(effectOpsSince(from, "resumeAll"), 1);
}

TEST(GameRegistry, AnswersForEveryDepartment) {
  GameManager* registry = GameManager::shareGameManger();
  EXPECT_EQ(registry, GameManager::shareGameManger());
  struct Case {
    int department;
    const char* code;
    int games;
    const char* animation;
    Vec2 point;
  };
  // Department number, code, number of games, animation name and point. The codes, counts and
  // animation names repeat the tables the fixture files are built from, so both places must change
  // together.
  const Case cases[] = {
      {1, "YK", 2, "yake", {690, 198}},   {2, "NEK", 3, "erke", {470, 183}},
      {3, "GK", 1, "guke", {705, 236}},   {4, "BF", 1, "bingfang", {345, 329}},
      {5, "JZ", 5, "jizhen", {678, 313}}, {6, "YK2", 4, "yanke", {570, 233}},
      {7, "NK", 4, "neike", {500, 202}},  {8, "TJ", 4, "tijian", {588, 251}},
  };
  for (const Case& c : cases) {
    // The getters take no department and answer for the index set last, so it has to be set before
    // they are read.
    registry->setGameIndex(c.department);
    EXPECT_EQ(registry->getGameScene(), c.code);
    EXPECT_EQ(registry->getGameItemCount(), c.games);
    EXPECT_EQ(registry->getAnimationName(), c.animation);
    EXPECT_EQ(registry->getAniPoint(), c.point);
  }
  // Orthopedics and the ward have one game whatever number is asked for.
  for (int game : {1, 2, 5}) {
    EXPECT_EQ(GameManager::gameClassName(3, game), "OrthopedicLayer");
    EXPECT_EQ(GameManager::gameClassName(4, game), "WardLayer");
  }
  EXPECT_EQ(GameManager::gameClassName(5, 5), "JZ_ThornLayer");
  EXPECT_EQ(GameManager::gameClassName(8, 4), "TJ_BloodPresureLayer");
  // Department 1 has two games and there is no department 9, so both requests give an empty name.
  EXPECT_EQ(GameManager::gameClassName(1, 3), "");
  EXPECT_EQ(GameManager::gameClassName(9, 1), "");
}

TEST(VisibleRectOnce, KeepsTheFirstRectangleItReads) {
  GLView view;
  Director& director = Director::instance();
  // The test's view is a local object. The director gets its earlier view back at the end, before
  // the local one is destroyed.
  GLView* before = director.glView();
  director.setOpenGLView(&view);
  view.setFrameSize(1024, 768);
  view.setDesignResolutionSize(1136, 640, ResolutionPolicy::NoBorder);
  // Drops any rectangle kept from an earlier test, so the next read uses this view.
  VisibleRect::resetForTests();
  const Rect first = VisibleRect::getVisibleRect();
  // NoBorder takes the larger scale: 1024 / 1136 is about 0.90 and 768 / 640 is 1.2. The visible
  // width is 1024 / 1.2 = 853.33, which leaves 141.33 on either side, and the full height of 640
  // shows.
  EXPECT_NEAR(first.origin.x, (1136 - 1024 / 1.2) / 2, 1e-3);
  EXPECT_NEAR(first.size.height, 640, 1e-3);
  // This frame would give about 1136 x 524 if it were read, so equality with the first rectangle
  // proves that the kept one is returned.
  view.setFrameSize(2340, 1080);
  view.setDesignResolutionSize(1136, 640, ResolutionPolicy::NoBorder);
  EXPECT_EQ(VisibleRect::getVisibleRect(), first);
  EXPECT_EQ(VisibleRect::center(), Vec2(first.midX(), first.midY()));
  EXPECT_EQ(VisibleRect::rightTop(), Vec2(first.maxX(), first.maxY()));
  // Keeps this test's rectangle from being handed to whatever reads it next.
  VisibleRect::resetForTests();
  director.setOpenGLView(before);
}

}  // namespace
