// SPDX-License-Identifier: MIT
// The height check-up played by touch on the headless host, with the built pictures and sounds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CheckupGame.h"
#include "GameManager.h"
#include "GameRegistry.h"
#include "GameTest.h"
#include "TJ/TJ_HeightLayer.h"
#include "TempResourceFolder.h"
#include "core/Director.h"
#include "headless/HeadlessHost.h"
#include "render/PngWriter.h"
#include "scene/Node.h"

using namespace rex;
using nlohmann::json;

namespace {

const Vec2 kHome(231, 230);
const Vec2 kOnStand(471, 269);
const Vec2 kBackButton(60, 580);  // (ox + 60, h - 60) on the 1136 x 640 screen
constexpr float kArrowX = 636, kArrowTop = 523;
const Vec2 kSlots[] = {{436, 50}, {568, 50}, {700, 50}};
constexpr float kScaleX = 760;
const std::map<int, float> kScaleY = {{4, 320}, {5, 374}, {6, 430}, {7, 479}, {8, 527}};

// Where the head-piece comes to rest on each dinosaur, and the number that is right.
struct Measure {
  float headTop;
  int height;
};
const std::map<int, Measure> kMeasures = {{1, {425, 6}}, {2, {373, 5}}, {3, {477, 7}},
                                          {4, {373, 5}}, {5, {425, 6}}, {6, {425, 6}}};

constexpr const char* kStandSound = "mp3/TJ/TJ_height_sound.mp3";
constexpr const char* kRulerSound = "mp3/TJ/TJ_ruler_sound.mp3";
constexpr const char* kAppearSound = "mp3/TJ/TJ_NOappear_sound.mp3";
constexpr const char* kBackSound = "mp3/TJ/TJ_back_sound.mp3";
constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
constexpr const char* kApplause = "mp3/sound_guzhang.mp3";
constexpr const char* kPainSound = "mp3/TJ_pain_sound.mp3";

constexpr int kBackTag = 17;

// A resource folder searched before the built one, holding a head-piece of another height: its
// height is how close it must come to the head.
class ArrowFixture : public gametest::TempResourceFolder {
 public:
  explicit ArrowFixture(int height) : TempResourceFolder("tj-arrow-" + std::to_string(height)) {
    constexpr int kWidth = 90;
    std::vector<uint8_t> rgba(size_t(kWidth) * height * 4, 200);
    writePng((path() / "TJ_height_arrow.png").string(), rgba, kWidth, height);
  }
};

// A dinosaur picture tall and wide enough to reach under the back button from its home.
class TallDinosaurFixture : public gametest::TempResourceFolder {
 public:
  explicit TallDinosaurFixture(int dinosaur) : TempResourceFolder("tj-tall-dinosaur") {
    constexpr int kWidth = 400, kHeight = 760;
    std::vector<uint8_t> rgba(size_t(kWidth) * kHeight * 4, 200);
    writePng((path() / ("TJ_dinasour" + std::to_string(dinosaur) + ".png")).string(), rgba, kWidth,
             kHeight);
  }
};

// The game at once, as the check-up's first game button starts it.
class HeightGame : public CheckupGame {
 protected:
  HeightGame() : CheckupGame(1, TJ_HeightLayer::kDinosaurTag) {}

  int rightNumber() const { return kMeasures.at(dinosaurId()).height; }

  // Drags the dinosaur right from its middle until the stand takes it; the head-piece has faded
  // in when this returns.
  void placeDinosaur() {
    Vec2 finger = at(TJ_HeightLayer::kDinosaurTag);
    down(finger);
    for (int i = 0; i < 100 && at(TJ_HeightLayer::kDinosaurTag) != kOnStand; ++i) {
      finger.x += 5;
      move(finger);
    }
    up(finger);
    ASSERT_EQ(at(TJ_HeightLayer::kDinosaurTag), kOnStand);
    wait(1.0);
    ASSERT_NE(tagged(TJ_HeightLayer::kArrowTag), nullptr);
  }

  // Lowers the head-piece two points a frame until it stops on the head; the cards have been
  // dealt when this returns.
  void lowerArrow() {
    Vec2 finger = at(TJ_HeightLayer::kArrowTag);
    down(finger);
    for (int i = 0; i < 150 && at(TJ_HeightLayer::kArrowTag).y == finger.y; ++i) {
      finger.y -= 2;
      move(finger);
    }
    up(finger);
    wait(2.6);
    ASSERT_NE(tagged(TJ_HeightLayer::kGapTag), nullptr);
  }

  std::map<int, Node*> cards() const { return CheckupGame::cards(TJ_HeightLayer::kFirstAnswerTag); }
};

TEST_F(HeightGame, BackComesFirstInEveryPhaseAndLeavesWithoutCompleting) {
  enum Phase { kPlacing, kMeasuring, kAnswering };
  for (Phase phase : {kPlacing, kMeasuring, kAnswering}) {
    for (bool button : {true, false}) {
      SCOPED_TRACE(std::string(button ? "button" : "key") + " in phase " + std::to_string(phase));
      boot(3);
      if (phase >= kMeasuring) placeDinosaur();
      if (phase >= kAnswering) lowerArrow();
      size_t since = mark();
      if (button) {
        down(kBackButton);
        // The touch went to the back button only: the drag that follows moves nothing.
        move(at(TJ_HeightLayer::kDinosaurTag));
        up(at(TJ_HeightLayer::kDinosaurTag));
        EXPECT_EQ(effects(since, kButtonSound), 1);
      } else {
        host_->back();
        frames(1);
        EXPECT_EQ(effects(since, kButtonSound), 0);
      }
      wait(1.5);
      EXPECT_EQ(host_->runningLayerClass(), "YK_MainLayer");
      EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
      EXPECT_EQ(effects(since, kApplause), 0);
      // Back from a game the department does not wince (it does when entered from the corridor).
      wait(2.0);
      EXPECT_EQ(effects(since, kPainSound), 0);
    }
  }
}

TEST_F(HeightGame, BackButtonOverTheDinosaurTakesTheTouchAlone) {
  TallDinosaurFixture tall(3);
  bootWith(3, tall.root());
  Node* back = tagged(kBackTag);
  Node* dino = tagged(TJ_HeightLayer::kDinosaurTag);
  Rect both = back->boundingBox();
  Rect dinoBox = dino->boundingBox();
  Vec2 p((std::max(both.minX(), dinoBox.minX()) + std::min(both.maxX(), dinoBox.maxX())) / 2,
         (std::max(both.minY(), dinoBox.minY()) + std::min(both.maxY(), dinoBox.maxY())) / 2);
  ASSERT_TRUE(both.containsPoint(p) && dinoBox.containsPoint(p));
  size_t since = mark();
  down(p);
  EXPECT_EQ(dino->anchorPoint(), Vec2(0.5f, 0.5f)) << "the dinosaur was taken too";
  up(p);
  EXPECT_EQ(effects(since, kButtonSound), 1);
  wait(1.5);
  EXPECT_EQ(host_->runningLayerClass(), "YK_MainLayer");
}

TEST_F(HeightGame, DinosaurLetGoShortOfTheStandGoesHome) {
  struct Case {
    const char* name;
    Vec2 grip;     // where the finger takes it, as a fraction of its box
    float short_;  // points short of the stand along x; negative: dragged away from it
    float dy;
  };
  const Case cases[] = {
      {"by its middle, just short", {0.5f, 0.5f}, 1, 0},
      {"by a corner, just short", {0.1f, 0.9f}, 1, 0},
      {"away from the stand", {0.3f, 0.2f}, -150, -60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot(5);
    Node* dino = tagged(TJ_HeightLayer::kDinosaurTag);
    Rect home = dino->boundingBox();
    Vec2 grip(home.minX() + home.size.width * c.grip.x, home.minY() + home.size.height * c.grip.y);
    size_t since = mark();
    down(grip);
    EXPECT_NEAR(dino->boundingBox().minX(), home.minX(), 0.01) << "it jumped to the finger";
    EXPECT_NEAR(dino->boundingBox().minY(), home.minY(), 0.01) << "it jumped to the finger";
    // The stand takes it once its box covers the stand point.
    float dx = c.short_ >= 0 ? kOnStand.x - home.maxX() - c.short_ : c.short_;
    Vec2 to = grip + Vec2(dx, c.dy);
    for (int i = 1; i <= 10; ++i) move(grip + (to - grip) * (i / 10.0f));
    EXPECT_NEAR(dino->boundingBox().minX(), home.minX() + dx, 0.01);
    EXPECT_NEAR(dino->boundingBox().minY(), home.minY() + c.dy, 0.01);
    up(to);
    EXPECT_EQ(dino->position(), kHome);
    EXPECT_EQ(dino->anchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(effects(since, kStandSound), 0);
    wait(1.0);
    EXPECT_EQ(tagged(TJ_HeightLayer::kArrowTag), nullptr);
    // Still the first step: the next drag takes it onto the stand.
    placeDinosaur();
  }
}

TEST_F(HeightGame, DinosaurHopsOntoTheStandAndTheHeadPieceFadesIn) {
  boot(1);
  size_t since = mark();
  Vec2 finger = at(TJ_HeightLayer::kDinosaurTag) + Vec2(20, -30);
  down(finger);
  Node* dino = tagged(TJ_HeightLayer::kDinosaurTag);
  while (dino->position() != kOnStand && finger.x < 1000) move(finger += Vec2(7, 1));
  EXPECT_EQ(dino->anchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(effects(since, kStandSound), 1);
  // The finger goes on; the dinosaur stays on the stand.
  move(finger + Vec2(80, 80));
  up(finger + Vec2(80, 80));
  EXPECT_EQ(dino->position(), kOnStand);
  EXPECT_EQ(GameManager::shareGameManger()->dinoID(), dinosaurId());
  // Half a second after the hop: the two frames above, then most of it, then the rest.
  wait(0.4);
  EXPECT_EQ(tagged(TJ_HeightLayer::kArrowTag), nullptr);
  wait(0.1);
  Node* arrow = tagged(TJ_HeightLayer::kArrowTag);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->position(), Vec2(kArrowX, kArrowTop));
  EXPECT_LT(arrow->opacity(), 255);
  wait(0.5);
  EXPECT_EQ(arrow->opacity(), 255);
}

TEST_F(HeightGame, HeadPieceStaysInItsBandAndStopsOnTheHead) {
  struct Case {
    const char* name;
    int arrowHeight;  // 0: the game's own picture
    int dinosaur;
    std::vector<float> moves;  // finger steps in y
    float y;                   // where the head-piece ends
    bool onHead;
    int ticks;  // accepted moves
  };
  const std::vector<Case> cases = {
      {"a move above the band is ignored", 0, 2, {+20}, kArrowTop, false, 0},
      {"past the head, below the band, back up", 0, 2, {-200, -10, +40}, 373, true, 2},
      {"half its height above the head is still short", 0, 3, {-20}, 503, false, 1},
      {"then one point more reaches it", 0, 3, {-20, -1}, 477, true, 2},
      {"a tall head-piece is stopped even by an ignored move", 300, 3, {+5}, 477, true, 0},
      {"and by one far below the band", 300, 2, {-400}, 373, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<ArrowFixture> fixture;
    if (c.arrowHeight) fixture = std::make_unique<ArrowFixture>(c.arrowHeight);
    bootWith(c.dinosaur, fixture ? fixture->root() : "");
    placeDinosaur();
    size_t since = mark();
    Vec2 finger(kArrowX, kArrowTop);
    down(finger);
    for (float dy : c.moves) move(finger += Vec2(0, dy));
    up(finger);
    EXPECT_EQ(at(TJ_HeightLayer::kArrowTag), Vec2(kArrowX, c.y));
    EXPECT_EQ(effects(since, kRulerSound), c.ticks);
    wait(1.1);
    EXPECT_EQ(tagged(TJ_HeightLayer::kGapTag) != nullptr, c.onHead);
  }
}

TEST_F(HeightGame, HeadPieceOnTheHeadStaysThere) {
  bootWith(1);
  placeDinosaur();
  Vec2 finger(kArrowX, kArrowTop);
  down(finger);
  while (at(TJ_HeightLayer::kArrowTag).y == finger.y) move(finger += Vec2(0, -3));
  up(finger);
  // Taken again before the scale shows, it does not move, and the scale is built once.
  down(at(TJ_HeightLayer::kArrowTag));
  move(at(TJ_HeightLayer::kArrowTag) + Vec2(0, 60));
  up(at(TJ_HeightLayer::kArrowTag) + Vec2(0, 60));
  EXPECT_EQ(at(TJ_HeightLayer::kArrowTag), Vec2(kArrowX, 425));
  wait(3);
  EXPECT_EQ(host_->findByImage("TJ_height_blank.png").size(), 1u);
  EXPECT_EQ(host_->findByImage("TJ_blank.png").size(), 3u);
}

TEST_F(HeightGame, ScaleHasItsGapAtTheHeightAndTheCardsHoldItOnceWithTwoOthers) {
  std::set<int> slotsOfTheRightCard;
  std::set<int> dinosaurs;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    boot(seed);
    int right = rightNumber();
    dinosaurs.insert(dinosaurId());
    placeDinosaur();
    size_t since = mark();
    lowerArrow();
    EXPECT_EQ(effects(since, kAppearSound), 1);

    EXPECT_EQ(at(TJ_HeightLayer::kGapTag), Vec2(kScaleX, kScaleY.at(right)));
    for (const auto& [n, y] : kScaleY) {
      auto shown = host_->findByImage("TJ_height_" + std::to_string(n) + ".png");
      bool onScale = false;
      for (Node* s : shown) onScale = onScale || s->position() == Vec2(kScaleX, y);
      EXPECT_EQ(onScale, n != right) << n;
    }

    std::set<int> numbers;
    for (int j = 0; j < 3; ++j) {
      Node* card = tagged(TJ_HeightLayer::kFirstAnswerTag + j);
      ASSERT_NE(card, nullptr);
      int n = card->userInt();
      EXPECT_EQ(card->imageName(), "TJ_height_" + std::to_string(n) + ".png");
      EXPECT_EQ(card->position(), kSlots[j]);
      EXPECT_GE(n, 4);
      EXPECT_LE(n, 8);
      numbers.insert(n);
      if (n == right) slotsOfTheRightCard.insert(j);
    }
    EXPECT_EQ(numbers.size(), 3u);
    EXPECT_EQ(numbers.count(right), 1u);
    EXPECT_EQ(host_->findByImage("TJ_blank.png").size(), 3u);
  }
  EXPECT_EQ(slotsOfTheRightCard.size(), 3u) << "the right card always lands in the same slots";
  EXPECT_EQ(dinosaurs.size(), 6u) << "some dinosaur never comes";
}

TEST_F(HeightGame, WrongCardOverTheGapGoesHomeWhenLetGo) {
  boot(2);
  placeDinosaur();
  lowerArrow();
  Vec2 gap = at(TJ_HeightLayer::kGapTag);
  wrongCardsGoHome(TJ_HeightLayer::kFirstAnswerTag, rightNumber(), gap);
  wait(2);
  EXPECT_FALSE(overlayShown());
}

TEST_F(HeightGame, RightCardInTheGapCompletesTheGame) {
  boot(4);
  int dinosaur = dinosaurId();
  placeDinosaur();
  lowerArrow();
  Node* gapSprite = tagged(TJ_HeightLayer::kGapTag);
  Vec2 gap = gapSprite->position();
  Node* card = cards().at(rightNumber());
  Vec2 from = card->position();
  size_t since = mark();
  down(from);
  // Towards the gap until the card's point enters the gap's box: there it settles at once.
  Vec2 finger = from;
  Vec2 step = (gap - from) * 0.02f;
  while (!gapSprite->boundingBox().containsPoint(finger)) move(finger += step);
  EXPECT_EQ(card->position(), gap);
  EXPECT_EQ(effects(since, kBackSound), 1);
  // No touch is handled from now on: not this finger, not the back button, not another card.
  move(finger + Vec2(0, -200));
  up(finger + Vec2(0, -200));
  EXPECT_EQ(card->position(), gap);
  down(kBackButton);
  up(kBackButton);
  EXPECT_EQ(effects(since, kButtonSound), 0);
  wait(0.9);
  EXPECT_FALSE(overlayShown());
  EXPECT_EQ(effects(since, kApplause), 0);
  wait(0.2);
  EXPECT_TRUE(overlayShown());
  EXPECT_EQ(effects(since, kApplause), 1);
  Node* overlay = overlays()[0];
  EXPECT_EQ(overlay->parent(), host_->runningLayer());
  EXPECT_EQ(overlay->localZOrder(), 100);
  EXPECT_FALSE(
      host_->findByImage("Encourage_dinosaur" + std::to_string(dinosaur) + "_hd.png").empty());
  // 2.5 s later, the department (back from a game: it does not wince).
  wait(2.3);
  EXPECT_EQ(host_->runningLayerClass(), "TJ_HeightLayer");
  wait(0.8);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
  wait(2.5);
  EXPECT_EQ(effects(since, kPainSound), 0);
}

}  // namespace

TEST_F(HeightGame, AnswerCardsLieOnTheirDesignSlotsWhollyOnScreenOnEveryShape) {
  // 4:3 shows more below the design area, 19.5:9 more at the sides: the slots stay put.
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1136, 640}, std::pair{1560, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    frameWidth_ = w;
    frameHeight_ = h;
    boot(1);
    placeDinosaur();
    lowerArrow();
    const Rect visible(Director::instance().visibleOrigin(), Director::instance().visibleSize());
    for (int j = 0; j < 3; ++j) {
      Node* card = tagged(TJ_HeightLayer::kFirstAnswerTag + j);
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(card->position(), kSlots[j]);
      const Rect box = card->boundingBox();
      EXPECT_TRUE(visible.containsPoint({box.minX(), box.minY()}) &&
                  visible.containsPoint({box.maxX(), box.maxY()}))
          << "card " << j << " is cut off";
    }
  }
}
