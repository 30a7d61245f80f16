// SPDX-License-Identifier: MIT
// The sight test played by touch on the headless host, with the built charts, cards and key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EyeTestGame.h"
#include "YK2/YK2_SightCoach.h"
#include "YK2/YK2_SightLayer.h"
#include "headless/HeadlessHost.h"
#include "io/PlistReader.h"
#include "scene/Node.h"

using namespace rex;

namespace {

const Vec2 kBackButton(60, 580);
const Vec2 kCards[] = {{181, 64}, {284, 64}, {386, 64}, {488, 64}, {590, 64}};
constexpr const char* kTapSound = "mp3/YK2/YK2_tap_sound.mp3";
constexpr const char* kButtonSound = "mp3/pressbutton.mp3";

struct Marked {
  int row = 0;
  int position = 0;
};

class SightTest : public EyeTestGame {
 protected:
  void boot(uint64_t seed) {
    bootGame(1, seed);
    key_ = PlistReader::dictionaryFromFile("YK2_sight_Info.plist");
    ASSERT_EQ(key_.size(), 30u);
    wait(1.1);  // the first symbol is marked after a second
  }

  // The first seed from 1 on whose test hangs this chart and first marks this position.
  void bootWith(int chart, int position = 0) {
    for (uint64_t seed = 1; seed < 200; ++seed) {
      boot(seed);
      if (this->chart() == chart && (position == 0 || marked().position == position)) return;
    }
    FAIL() << "no seed hangs chart " << chart << " and marks position " << position;
  }

  int chart() const {
    auto charts =
        host_->findNodes([](Node& n) { return n.imageName().rfind("YK2_sight_sheet", 0) == 0; });
    if (charts.size() != 1) return 0;
    return charts.front()->imageName()[std::string("YK2_sight_sheet").size()] - '0';
  }

  // The row and position the pointer picture marks ("YK2_sight_action4.2.png": row 4, 2).
  Marked marked() const {
    Node* pointer = host_->findByTagPath({YK2_SightLayer::kPointerTag});
    std::string image = pointer ? pointer->imageName() : "";
    std::string prefix = "YK2_sight_action";
    if (image.rfind(prefix, 0) != 0) return {};
    return {image[prefix.size()] - '0', image[prefix.size() + 2] - '0'};
  }

  int rightCard() const {
    Marked m = marked();
    const Value* v = key_.find(std::to_string(chart()) + "." + std::to_string(m.row) + "." +
                               std::to_string(m.position));
    return v ? v->asInt() : 0;
  }
  int wrongCard() const { return rightCard() % 5 + 1; }

  // Taps a card and waits out the pause after the answer.
  void answer(bool right) {
    int card = right ? rightCard() : wrongCard();
    ASSERT_GE(card, 1);
    tapCard(card);
    wait(1.05);
  }
  void tapCard(int card) {
    down(kCards[card - 1]);
    up(kCards[card - 1]);
  }

  bool overlayShown() const { return !overlays().empty(); }

  ValueMap key_;
};

TEST_F(SightTest, RightAnswersInRowsThreeToFiveFinishTheTestOnEitherChart) {
  for (int chart : {1, 2}) {
    SCOPED_TRACE("chart " + std::to_string(chart));
    bootWith(chart);
    size_t since = mark();
    for (int row = 3; row <= 5; ++row) {
      Marked m = marked();
      EXPECT_EQ(m.row, row);
      EXPECT_GE(m.position, 1);
      EXPECT_LE(m.position, row);
      EXPECT_FALSE(overlayShown());
      answer(true);
    }
    EXPECT_EQ(rightSounds(since), 3);
    EXPECT_EQ(effects(since, kWrongSound), 0);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(effects(since, kApplause), 1);
    // Row 6 marks nothing: the pointer stays on the last symbol of row 5.
    EXPECT_EQ(marked().row, 5);
    wait(3.0);
    EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
    EXPECT_EQ(leaveReason(), 2);
  }
}

// Answers as the child gives them ('R' right, 'W' wrong), from the first symbol in row 3.
struct Walk {
  const char* answers;
  int rowAfter;  // the row marked afterwards (0: the test has ended)
};

TEST_F(SightTest, WrongAnswersGiveAnotherSymbolThenABiggerRowThenTheEnd) {
  const Walk walks[] = {
      {"W", 3},       // another symbol of the same row
      {"WW", 2},      // a bigger row
      {"WWW", 0},     // a third miss ends the test
      {"WWR", 3},     // a right answer climbs again
      {"WRW", 4},     // and clears the count: one miss is another symbol
      {"WRWW", 3},    //
      {"WWRWWW", 0},  // the count stays 2 after a drop, so the next miss ends it
      {"RWWRR", 5},   // 3 -> 4 -> 3 -> 4 -> 5
      {"RWRWR", 0},   // a miss in each row never drops a row: done after row 5
      {"RRWWRW", 5},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.answers);
    boot(4);
    size_t since = mark();
    int wrongs = 0;
    for (const char* a = walk.answers; *a; ++a) {
      ASSERT_FALSE(overlayShown()) << "ended early";
      wrongs += *a == 'W';
      answer(*a == 'R');
    }
    EXPECT_EQ(effects(since, kWrongSound), wrongs);
    EXPECT_EQ(overlayShown(), walk.rowAfter == 0);
    if (walk.rowAfter != 0) {
      EXPECT_EQ(marked().row, walk.rowAfter);
    }
  }
}

TEST_F(SightTest, AfterOneMissThePointerMovesToTheNextSymbolOfTheRowAndWrapsAround) {
  for (int position = 1; position <= 3; ++position) {
    SCOPED_TRACE("first marked position " + std::to_string(position));
    bootWith(1 + position % 2, position);
    size_t since = mark();
    answer(false);
    EXPECT_EQ(marked().row, 3);
    EXPECT_EQ(marked().position, position % 3 + 1);
    EXPECT_EQ(effects(since, kTapSound), 1);
  }
}

TEST_F(SightTest, TheRightCardDependsOnTheChart) {
  // The same place of the two charts holds another symbol, so another card is right.
  int differ = 0;
  boot(1);
  for (int row = 1; row <= 5; ++row) {
    for (int pos = 1; pos <= row; ++pos) {
      std::string place = "." + std::to_string(row) + "." + std::to_string(pos);
      const Value* one = key_.find("1" + place);
      const Value* two = key_.find("2" + place);
      ASSERT_TRUE(one && two) << place;
      EXPECT_GE(one->asInt(), 1);
      EXPECT_LE(one->asInt(), 5);
      differ += one->asInt() != two->asInt();
    }
  }
  EXPECT_GT(differ, 0);
}

TEST_F(SightTest, OneAnswerPerSymbolAndNothingOffTheCards) {
  boot(2);
  // Between the cards, above them and on the chart: no answer, no sound, the same symbol.
  Marked before = marked();
  size_t since = mark();
  for (Vec2 p : {Vec2(232, 64), Vec2(386, 150), Vec2(816, 320), Vec2(523, 293)}) {
    down(p);
    up(p);
  }
  wait(1.2);
  EXPECT_TRUE(effectsPlayed(since).empty());
  EXPECT_EQ(marked().row, before.row);
  EXPECT_EQ(marked().position, before.position);

  // A child tapping on during the pause after an answer gives no second answer.
  since = mark();
  int right = rightCard();
  tapCard(right);
  for (int card = 1; card <= 5; ++card) tapCard(card);
  wait(1.05);
  EXPECT_EQ(rightSounds(since), 1);
  EXPECT_EQ(effects(since, kWrongSound), 0);
  EXPECT_EQ(marked().row, before.row + 1);
}

TEST_F(SightTest, DuringThePauseOnlyTheBackKeyLeavesAndTheTestDoesNotCompleteBehindIt) {
  boot(5);
  answer(true);
  answer(true);
  ASSERT_EQ(marked().row, 5);
  tapCard(rightCard());  // the last answer: the completion is a second away
  size_t since = mark();
  down(kBackButton);  // touches are off until the next symbol, so the button does not answer
  up(kBackButton);
  EXPECT_EQ(effects(since, kButtonSound), 0);
  wait(0.6);
  back();  // the key does, and the completion due while the screen fades must not come
  wait(1.5);
  EXPECT_EQ(leaveReason(), 1);
  EXPECT_EQ(effects(since, kApplause), 0);
  EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
}

TEST_F(SightTest, TheCoachTapsTheRightCardForEverySymbolAndReadsEitherChartToTheEnd) {
  // The hint hand plays what the coach answers: a child who waits must be shown a right card.
  for (int chart : {1, 2}) {
    SCOPED_TRACE("chart " + std::to_string(chart));
    bootWith(chart);
    size_t since = mark();
    YK2_SightCoach coach;
    for (int frame = 0; frame < 60 * 20 && !overlayShown(); ++frame) {
      std::optional<Gesture> g = coach.next(Sight::ofRunningScene());
      if (!g) {
        frames(1);
        continue;
      }
      ASSERT_EQ(g->kind, Gesture::Kind::Tap);
      Vec2 right = kCards[rightCard() - 1];
      EXPECT_NEAR(g->start().x, right.x, 1) << "row " << marked().row;
      EXPECT_NEAR(g->start().y, right.y, 1) << "row " << marked().row;
      down(g->start());
      up(g->start());
    }
    ASSERT_TRUE(overlayShown());
    EXPECT_EQ(rightSounds(since), 3);
    EXPECT_EQ(effects(since, kWrongSound), 0);
    EXPECT_FALSE(coach.next(Sight::ofRunningScene())) << "nothing to do once the test is over";
  }
}

TEST_F(SightTest, AChildWhoKeepsMissingEndsTheTestOnEitherChartAsOneWhoReadsItAll) {
  for (int chart : {1, 2}) {
    SCOPED_TRACE("chart " + std::to_string(chart));
    bootWith(chart);
    size_t since = mark();
    for (int miss = 0; miss < 3; ++miss) {
      ASSERT_FALSE(overlayShown()) << "ended after " << miss << " misses";
      answer(false);
    }
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(rightSounds(since), 0);
    EXPECT_EQ(effects(since, kWrongSound), 3);
    EXPECT_EQ(effects(since, kApplause), 1);
    wait(3.0);
    EXPECT_EQ(scenes(since), std::vector<std::string>{"YK_MainLayer"});
    EXPECT_EQ(leaveReason(), 2);
  }
}

}  // namespace
