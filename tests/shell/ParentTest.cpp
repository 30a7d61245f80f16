// SPDX-License-Identifier: MIT
#include <set>
#include <string>
#include <vector>

#include "HelloWorld.h"
#include "ParentGate.h"
#include "ShellTest.h"
#include "render/OffscreenContext.h"
#include "scene/Node.h"

using namespace rex;
using nlohmann::json;

namespace {

// Walks from the title through the sum question to the parent page with taps and the back key. The
// results are judged by the host's event trail, the node tree and, in one test, rendered pixels.
// The fixture helper boots a new game and answers the question, while tests of the question itself
// stop at the title and open it on their own. A test marks the trail and then reads just the
// events after that mark, so the mark has to be taken before the input it is meant to cover.
constexpr int kBackground = 889, kCancel = 989;

class ParentArea : public ShellTest {
 protected:
  // Boots afresh, so a test may call it again in a loop. The one second wait outlasts the 0.5 s
  // fade to the page, and settle() then makes sure no transition is left.
  void toParentArea(const Boot& options = {}) {
    boot(options);
    toTitle();
    openGate();
    answerGate(true);
    wait(1);
    settle();
    ASSERT_EQ(running(), "ParentScene");
  }
  // Keeps just the openUrl calls among the host events, in the order they went out, so an empty
  // result means that no link was sent.
  std::vector<int> links(size_t from) {
    std::vector<int> out;
    for (const json& e : since(from, "host"))
      if (e["call"] == "openUrl") out.push_back(e["arg"].get<int>());
    return out;
  }
};

TEST(ParentGateQuestion, IsAskedInTheDeviceLanguage) {
  // Italian and Chinese have no wording of their own here and fall back to the English question.
  const std::pair<const char*, const char*> cases[] = {
      {"en", "For grown-ups: what is seven plus five?"},
      {"fr", "Pour les parents : combien font sept plus cinq ?"},
      {"de", "Für Eltern: Wie viel ist sieben plus fünf?"},
      {"es", "Para los padres: ¿cuánto es siete más cinco?"},
      {"it", "For grown-ups: what is seven plus five?"},
      {"zh", "For grown-ups: what is seven plus five?"},
  };
  for (auto [language, question] : cases)
    EXPECT_EQ(ParentGate::question(language, 7, 5), question) << language;
}

TEST_F(ParentArea, TheRightAnswerFadesThroughBlackToTheParentArea) {
  struct Case {
    const char* language;
    uint64_t seed;
  };
  // The seeds must draw sums of both lengths, because the last check wants answers of one and of
  // two digits: 2 + 3 = 5 counts as length 1, 7 + 5 = 12 as length 2.
  const Case cases[] = {{"en", 1}, {"en", 2}, {"fr", 3}, {"de", 4}, {"es", 5},
                        {"en", 6}, {"fr", 7}, {"de", 8}, {"es", 9}, {"it", 10}};
  std::set<size_t> answerLengths;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " seed " + std::to_string(c.seed));
    Boot device;
    device.seed = c.seed;
    device.language = c.language;
    boot(device);
    toTitle();
    openGate();
    const std::vector<int> asked = numbersIn(gateQuestion(), c.language);
    ASSERT_EQ(asked.size(), 2u) << gateQuestion();
    for (int n : asked) EXPECT_TRUE(n >= 2 && n <= 9);
    answerLengths.insert(std::to_string(asked[0] + asked[1]).size());
    EXPECT_NE(byClass("LayerColor"), nullptr);

    // While the question is open, the title's buttons under it do not answer: a touch there
    // only puts the question away.
    const size_t start = mark();
    tap(byImage("beginButton.png"));
    wait(1);
    EXPECT_TRUE(scenesSince(start).empty());
    EXPECT_EQ(byTags({HelloWorld::kGateTag}), nullptr);
    // The touch above put the question away, so it is opened again. answerGate() reads the new
    // question, which need not be the sum held in `asked`.
    openGate();

    answerGate(true);
    wait(1);
    const auto scenes = since(start, "scene");
    // The mark dates from before the touch on the begin button, so a single scene change here also
    // proves that the touch started none.
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["to"], "ParentScene");
    EXPECT_EQ(scenes[0]["transition"], "FadeColor");
    EXPECT_DOUBLE_EQ(scenes[0]["duration"].get<double>(), 0.5);
  }
  EXPECT_EQ(answerLengths, (std::set<size_t>{1, 2}));
}

TEST_F(ParentArea, AWrongAnswerOrTheBackKeyClosesTheQuestion) {
  boot();
  toTitle();
  std::set<std::string> questions;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const size_t start = mark();
    openGate();
    questions.insert(gateQuestion());
    // Even attempts type a wrong answer and odd ones press the back key, so both ways are tried
    // twice.
    const bool byKey = attempt % 2;
    if (byKey)
      back();
    else
      answerGate(false);
    frames(2);
    EXPECT_EQ(byTags({HelloWorld::kGateTag}), nullptr);
    // Gives a late scene change or host call time to show up before the checks that expect none.
    wait(1);
    EXPECT_TRUE(scenesSince(start).empty());
    // An exitGame1 call here would mean that the back key reached the title instead of being used
    // up by the question.
    EXPECT_TRUE(since(start, "host").empty());
    EXPECT_EQ(running(), "HelloWorld");
  }
  EXPECT_GE(questions.size(), 2u);  // each opening draws a new sum

  // With the question closed, the back key asks the host to leave again.
  const size_t start = mark();
  back();
  frames(1);
  const auto calls = since(start, "host");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["call"], "exitGame1");
}

// The grown-up's cross and a touch anywhere beside the card close the question, with nothing
// under it answering; a touch on the card between the keys leaves it open.
TEST_F(ParentArea, TheCloseCrossOrATouchBesideTheCardClosesTheQuestion) {
  boot();
  toTitle();
  struct Case {
    const char* name;
    bool closes;
  };
  for (const Case c : {Case{"cross", true}, Case{"beside the card", true},
                       Case{"on the card", false}, Case{"on the parent button", true}}) {
    SCOPED_TRACE(c.name);
    openGate();
    Node* gate = byTags({HelloWorld::kGateTag});
    Node* cross = byTags({HelloWorld::kGateTag, ParentGate::kCloseTag});
    ASSERT_NE(cross, nullptr);
    const Rect crossBox = worldBox(cross);
    EXPECT_GE(crossBox.size.width, 70.0f);  // a grown-up's finger finds it
    const Vec2 question = worldBox(byTags({HelloWorld::kGateTag, ParentGate::kQuestionTag})).origin;
    // Marked after the question is open, so that nothing recorded while opening it counts towards
    // the checks below.
    const size_t start = mark();
    const std::string name = c.name;
    if (name == "cross") tap(centre(crossBox));
    if (name == "beside the card") tap(Vec2(40, 320));
    // The origin is the label's lower left corner and y points up, so this lands 30 points below
    // the text, on the card.
    if (name == "on the card") tap(question + Vec2(0, -30));
    // The parent button lies under the open question. If it answered as well, a new question would
    // be open and the null check below would fail.
    if (name == "on the parent button") tap(byImage("parentButton.png"));
    frames(2);
    EXPECT_EQ(byTags({HelloWorld::kGateTag}) == nullptr, c.closes);
    wait(1);
    EXPECT_TRUE(scenesSince(start).empty());
    EXPECT_TRUE(since(start, "host").empty());
    EXPECT_EQ(effectsSince(start, "mp3/pressbutton.mp3"), name == "cross" ? 1 : 0);
    if (!c.closes) {
      // Comparing with the earlier pointer shows that the same question stayed open. The back key
      // then clears it, because the next round opens its own.
      ASSERT_EQ(byTags({HelloWorld::kGateTag}), gate);
      back();
      frames(2);
    }
  }
}

// Every element is tested in the page's own space, which is the screen's only while the
// background is exactly the design area.
TEST_F(ParentArea, TilesAndSocialButtonsSendTheirLinks) {
  for (const std::string& art : {std::string(), shell_fixture::wideBackgroundRoot()}) {
    SCOPED_TRACE(art.empty() ? "1136 x 640 page" : "1280 x 720 page");
    toParentArea({.firstRoot = art});
    // Looked up again in each round, since toParentArea() boots a new game and the nodes of the
    // last one are gone.
    Node* background = byTags({kBackground});
    // Pairs of a child's tag and the number its link sends.
    const std::pair<int, int> elements[] = {{921, 1}, {922, 2}, {923, 3}, {880, 10}, {881, 11}};
    for (auto [tag, link] : elements) {
      const size_t start = mark();
      tap(background->getChildByTag(tag));
      EXPECT_EQ(links(start), std::vector<int>{link}) << tag;
      EXPECT_EQ(effectsSince(start, "mp3/pressbutton.mp3"), 1);
    }

    // Everywhere on the page: only those five numbers, and the page stays.
    const size_t start = mark();
    const Rect cancel = worldBox(byTags({kCancel}));
    // A tap every 24 points gives 48 columns and 27 rows. The smallest social button is 120 x 60,
    // so the grid cannot step over it. Points on the cancel button are left out because they would
    // leave the page.
    for (float x = 4; x < 1136; x += 24) {
      for (float y = 4; y < 640; y += 24) {
        if (!cancel.containsPoint({x, y})) tap({x, y});
      }
    }
    std::set<int> sent;
    for (int link : links(start)) sent.insert(link);
    EXPECT_EQ(sent, (std::set<int>{1, 2, 3, 10, 11}));
    EXPECT_TRUE(scenesSince(start).empty());
    EXPECT_EQ(running(), "ParentScene");
  }
}

TEST_F(ParentArea, CancelButtonAndBackKeyFadeThroughWhiteToTheTitle) {
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "back key" : "cancel button");
    toParentArea();
    const size_t start = mark();
    if (key)
      back();
    else
      tap(byTags({kCancel}));
    wait(1);
    const auto scenes = since(start, "scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["to"], "HelloWorld");
    EXPECT_EQ(scenes[0]["transition"], "FadeColor");
    // The button clicks and the back key is silent.
    EXPECT_EQ(effectsSince(start, "mp3/pressbutton.mp3"), key ? 0 : 1);
  }
}

TEST_F(ParentArea, OverlapsResolveToOneLinkAndCancelComesFirst) {
  toParentArea({.firstRoot = shell_fixture::overlapRoot()});
  const Rect cancel = worldBox(byTags({kCancel}));
  Node* background = byTags({kBackground});
  const Rect first = worldBox(background->getChildByTag(880));
  const Rect second = worldBox(background->getChildByTag(881));
  const Rect tile = worldBox(background->getChildByTag(923));

  // A tile under the second social button: both sound, the button's link alone goes out.
  const Vec2 tileAndSecond(std::max(tile.minX(), second.minX()) + 2, second.maxY() - 2);
  // These guards check that the point really lies in the overlap, so a change of layout fails here
  // instead of quietly testing a spot with one element.
  ASSERT_TRUE(tile.containsPoint(tileAndSecond) && second.containsPoint(tileAndSecond));
  ASSERT_FALSE(first.containsPoint(tileAndSecond));
  size_t start = mark();
  tap(tileAndSecond);
  EXPECT_EQ(links(start), std::vector<int>{11});
  EXPECT_EQ(effectsSince(start, "mp3/pressbutton.mp3"), 2);

  const Vec2 cancelAndFirst(cancel.minX() + 2, cancel.minY() + 2);
  ASSERT_TRUE(first.containsPoint(cancelAndFirst));
  start = mark();
  tap(cancelAndFirst);
  wait(1);
  // The point lies in both boxes, yet the cancel button alone acts: the title comes up and no link
  // goes out.
  EXPECT_TRUE(links(start).empty());
  EXPECT_EQ(scenesSince(start), std::vector<std::string>{"HelloWorld"});
}

// The frame as the host draws it now; `at` takes design points (y up) on a 1136 x 640 frame.
struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  explicit Shot(rex::HeadlessHost& host) {
    std::string error;
    EXPECT_TRUE(host.renderFrame(rgba, w, h, &error)) << error;
  }
  // Rows are stored from the top while y counts from the bottom, hence h - 1 - y. For (20, 320) in
  // a 1136 x 640 frame that is row 319, byte (319 * 1136 + 20) * 4 = 1449616. The point must lie
  // inside the frame.
  Color3B at(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(h - 1 - y) * w + x) * 4];
    return {p[0], p[1], p[2]};
  }
};

void expectColour(Color3B actual, Color3B expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 3) << what;
  EXPECT_NEAR(actual.g, expected.g, 3) << what;
  EXPECT_NEAR(actual.b, expected.b, 3) << what;
}

TEST_F(ParentArea, TheQuestionDimsTheTitleAndShowsItsCardAndKeys) {
  if (!OffscreenContext::create(16, 16)) GTEST_SKIP() << "no off-screen GLES2 here";
  boot();
  toTitle();
  // Taken before the question opens, as the undimmed picture to compare with.
  const Shot title(host());
  openGate();
  const Shot gate(host());
  // at() treats design points as pixels, which holds just while the frame has the design size.
  ASSERT_EQ(gate.w, 1136);

  // Beside the card the title shows through, darker.
  const Color3B before = title.at(20, 320), after = gate.at(20, 320);
  // Each channel should keep 105/255 of its value, so 200 becomes 82, give or take 3 for rounding.
  for (auto [b, a] : {std::pair{before.r, after.r}, {before.g, after.g}, {before.b, after.b}})
    EXPECT_NEAR(a, b * (255 - 150) / 255, 3);
  // The card left of the keys, and key 1 above its digit.
  expectColour(gate.at(230, 320), {0xFF, 0xF8, 0xE7}, "card");
  expectColour(gate.at(331, 337), {0xFF, 0xB3, 0x47}, "key 1");
}

}  // namespace
