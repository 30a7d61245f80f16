// SPDX-License-Identifier: MIT
#include <string>

#include "GameManager.h"
#include "GameRegistry.h"
#include "ShellTest.h"
#include "YK_MainLayer.h"
#include "core/Director.h"
#include "io/SpriteFrameCache.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

using namespace rex;
using nlohmann::json;

namespace {

// Enters department screens and checks their timed opening, their buttons, the dinosaur and the
// way back. A screen is reached either through a corridor door or directly through enter(), whose
// reason decides the opening: 0 lets the dinosaur wince, 1 and 2 skip that and bring the buttons
// sooner. The waits are counted from the screen's start, so a change in the opening's timing moves
// the checks that follow. Buttons have tags from 102 upwards in the order of the department's
// games.
constexpr int kBack = 99, kDinosaur = 100, kFirstButton = 102;

// The code goes into the names of pictures and pain sounds, the animation into the dinosaur's
// frames: department 1 uses Se_YK_A2.png, mp3/YK_pain_sound.mp3 and yake_01.png.
struct Department {
  int index;
  const char* code;
  const char* animation;
  int games;
};

// The game counts are written out here and not read from GameRegistry, so a button too many or too
// few fails. A department that gains a game needs its count raised here.
const Department kDepartments[] = {
    {1, "YK", "yake", 2},   {2, "NEK", "erke", 3},  {3, "GK", "guke", 1},  {4, "BF", "bingfang", 1},
    {5, "JZ", "jizhen", 5}, {6, "YK2", "yanke", 4}, {7, "NK", "neike", 4}, {8, "TJ", "tijian", 4},
};

// Button 0 of YK gives Se_YK_A2.png and button 1 gives Se_YK_B2.png. 'A' + i is an int, so it is
// cast back to a character before it is appended.
std::string buttonImage(const Department& d, int i) {
  return std::string("Se_") + d.code + "_" + char('A' + i) + "2.png";
}

class DepartmentScreen : public ShellTest {
 protected:
  // Straight into a department as a mini-game would come back to it.
  void enter(int department, int reason) {
    // The index is set before the scene is built, since sceneWithID() is given only the reason and
    // not the department. One frame then lets the replacement take effect, with the opening doors
    // still over the screen. A failed ASSERT here ends only this helper, not the test that called
    // it.
    toTitle();
    GameManager::shareGameManger()->setGameIndex(department);
    Director::instance().replaceScene(YK_MainLayer::sceneWithID(reason));
    frames(1);
    ASSERT_EQ(running(), "YK_MainLayer");
  }
  int painSounds(size_t since, const Department& d) {
    return effectsSince(since, std::string("mp3/") + d.code + "_pain_sound.mp3");
  }
};

TEST_F(DepartmentScreen, FromTheCorridorTheDinosaurWincesThenTheButtonsRise) {
  const Department& yk = kDepartments[0];
  boot();
  toCorridor();
  tap(byTags({101, 103}));
  wait(3.4);
  // The mark falls after the corridor's own door sound and just before the change at 3.5 s, so the
  // one door sound counted below is the department's.
  const size_t start = mark();
  wait(0.2);
  ASSERT_EQ(running(), "YK_MainLayer");

  // The opening leaves lie over the screen, their sound comes at 0.5 s, and they go at 2.3 s.
  Node* doors = byClass("DoorLayer");
  ASSERT_NE(doors, nullptr);
  EXPECT_GT(doors->localZOrder(), layer()->localZOrder());
  // The screen is about 0.1 s old and the leaf may already be moving from its shut place at x =
  // 268, hence the wide tolerance.
  EXPECT_NEAR(byImage("RoomChoose_door1.png")->position().x, 1136 * 0.5f - 300, 40);
  Node* dinosaur = byTags({kDinosaur});
  ASSERT_NE(dinosaur, nullptr);
  EXPECT_EQ(dinosaur->imageName(), "yake_01.png");
  EXPECT_EQ(dinosaur->position(), Vec2(690, 198));

  // From here the screen's age is about 0.8 s, then 1.3 s with the wince running, 2.5 s with the
  // doors gone and the dinosaur back on its first frame, and 4.2 s with the buttons at rest.
  wait(0.7);
  EXPECT_EQ(effectsSince(start, "mp3/sound_door.mp3"), 1);
  EXPECT_EQ(painSounds(start, yk), 0);
  wait(0.5);
  EXPECT_EQ(painSounds(start, yk), 1);
  EXPECT_EQ(dinosaur->numberOfRunningActions(), 1);
  wait(1.2);
  EXPECT_EQ(byClass("DoorLayer"), nullptr);
  EXPECT_EQ(dinosaur->imageName(), "yake_01.png");
  EXPECT_EQ(byTags({kFirstButton}), nullptr);

  wait(1.7);  // the buttons rise from 3.5 s to 4.0 s
  for (int i = 0; i < yk.games; ++i) {
    Node* button = byTags({kFirstButton + i});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->imageName(), buttonImage(yk, i));
    EXPECT_EQ(button->position(), shell_fixture::gameButtonPosition(i));
  }
  ASSERT_NE(byImage("Se_frame.png"), nullptr);
  EXPECT_EQ(byImage("Se_frame.png")->position(), Vec2(568, 77));
}

TEST_F(DepartmentScreen, ShowsOneButtonPerGameOfTheDepartment) {
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.code);
    boot();
    enter(d.index, 1);
    wait(2.6);
    // Six slots reach one past the largest department, which has five games, so a surplus button
    // is found even there.
    for (int i = 0; i < 6; ++i) {
      Node* button = byTags({kFirstButton + i});
      if (i >= d.games) {
        EXPECT_EQ(button, nullptr);
        continue;
      }
      ASSERT_NE(button, nullptr) << i;
      EXPECT_EQ(button->imageName(), buttonImage(d, i));
    }
    // Looks for the next letter under any tag: for YK, with two games, that is Se_YK_C2.png.
    EXPECT_EQ(countImage(buttonImage(d, d.games)), 0);
    EXPECT_EQ(byTags({kDinosaur})->imageName(), std::string(d.animation) + "_01.png");
  }
}

TEST_F(DepartmentScreen, ReturningFromAMiniGameSkipsTheWince) {
  const Department& nek = kDepartments[1];
  for (int reason : {1, 2}) {
    SCOPED_TRACE(reason);
    boot();
    const size_t start = mark();
    enter(nek.index, reason);
    ASSERT_NE(byClass("DoorLayer"), nullptr);
    // Without the wince the buttons come between about 1.9 s and 2.5 s, not from 3.5 s. The last
    // of the three, tag 104, is the one looked for.
    wait(1.9);
    EXPECT_EQ(byTags({kFirstButton}), nullptr);
    wait(0.6);
    EXPECT_NE(byTags({kFirstButton + nek.games - 1}), nullptr);
    // Goes on well past 1.3 s, when a wince would have been heard, so the silence counts for
    // something.
    wait(1);
    EXPECT_EQ(painSounds(start, nek), 0);
    EXPECT_EQ(byTags({kDinosaur})->numberOfRunningActions(), 0);
    EXPECT_EQ(effectsSince(start, "mp3/sound_door.mp3"), 1);
  }
}

TEST_F(DepartmentScreen, TheDinosaurWincesAgainOnlyOnceItIsStill) {
  const Department& jz = kDepartments[4];
  boot();
  enter(jz.index, 0);
  const size_t start = mark();
  Node* dinosaur = byTags({kDinosaur});
  wait(1.3);
  ASSERT_EQ(painSounds(start, jz), 1);
  // This tap lands while the wince still runs and must neither restart it nor play the sound
  // again.
  tap(dinosaur);
  wait(0.5);
  EXPECT_EQ(painSounds(start, jz), 1);

  wait(0.5);
  ASSERT_EQ(dinosaur->numberOfRunningActions(), 0);
  EXPECT_EQ(dinosaur->imageName(), "jizhen_01.png");
  // The sound and the action are checked without a frame between, so a still dinosaur answers the
  // touch at once, even though the buttons have not risen yet.
  tap(dinosaur);
  EXPECT_EQ(painSounds(start, jz), 2);
  EXPECT_EQ(dinosaur->numberOfRunningActions(), 1);
  EXPECT_EQ(running(), "YK_MainLayer");
}

// A game that is in the build starts with a cross-fade; one that is not yet leaves the screen
// as it was, listening, with a line in the log.
TEST_F(DepartmentScreen, EachButtonStartsItsGameOrStaysPut) {
  for (const Department& d : kDepartments) {
    SCOPED_TRACE(d.code);
    boot();
    enter(d.index, 1);
    wait(2.6);
    for (int i = 0; i < d.games; ++i) {
      // The registry counts a department's games from 1, the button tags from 0, so tag 102 goes
      // with game 1.
      const GameEntry* game = GameRegistry::find(d.index, i + 1);
      ASSERT_NE(game, nullptr);
      const size_t start = mark();
      tap(byTags({kFirstButton + i}));
      EXPECT_EQ(effectsSince(start, "mp3/pressbutton.mp3"), 1);
      wait(0.5);
      if (game->scene) {
        EXPECT_EQ(scenesSince(start), std::vector<std::string>{game->className});
        EXPECT_EQ(since(start, "scene")[0]["transition"], "CrossFade");
        // The department's screen has been replaced, so its remaining buttons are not there to
        // tap. The loop goes on with the next department after a fresh boot.
        break;
      }
      EXPECT_TRUE(scenesSince(start).empty());
      EXPECT_TRUE(loggedSince(start, game->className)) << game->className;
      EXPECT_EQ(running(), "YK_MainLayer");
      // The scale is back to 1 once the button's pulse is over, so the button is ready for another
      // press.
      EXPECT_EQ(byTags({kFirstButton + i})->scale(), 1.0f);
    }
  }
}

TEST_F(DepartmentScreen, AButtonOverTheDinosaurComesFirst) {
  // In internal medicine the second button covers the dinosaur's lower left.
  const Department& nk = kDepartments[6];
  boot();
  enter(nk.index, 1);
  wait(2.6);
  const Rect overlap(450, 127, 35, 58);
  // These two checks hold the test to its premise: the point (467.5, 156) must lie in both boxes.
  // If either node moved away, the tap would prove nothing about which comes first.
  ASSERT_TRUE(worldBox(byTags({kDinosaur})).containsPoint(centre(overlap)));
  ASSERT_TRUE(worldBox(byTags({kFirstButton + 1})).containsPoint(centre(overlap)));
  const size_t start = mark();
  tap(centre(overlap));
  wait(0.5);
  EXPECT_EQ(painSounds(start, nk), 0);
  EXPECT_EQ(effectsSince(start, "mp3/pressbutton.mp3"), 1);
}

TEST_F(DepartmentScreen, TheDinosaurStandsAtItsDesignPointOnAnyScreen) {
  // 4:3 shows more below and above the design area, 19.5:9 more at its sides.
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1560, 720}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Boot screen;
    screen.frameWidth = w;
    screen.frameHeight = h;
    boot(screen);
    enter(8, 1);
    const Vec2 origin = Director::instance().visibleOrigin();
    const Size size = Director::instance().visibleSize();
    EXPECT_EQ(byTags({kDinosaur})->position(), Vec2(588, 251));
    // The back button follows the visible corner while the dinosaur keeps its design point. With
    // the 1136 width filling a 4:3 frame, 852 points of height are visible from y = -106, which
    // puts the button at y = 686, above the design area.
    EXPECT_EQ(byTags({kBack})->position(), Vec2(origin.x + 60, origin.y + size.height - 60));
  }
}

TEST_F(DepartmentScreen, BackLeadsToTheCorridorOnceAndForgetsTheAnimationSheet) {
  struct Case {
    const char* name;
    bool button, key;
  };
  for (const Case c : {Case{"button", true, false}, Case{"key", false, true},
                       Case{"button, then key", true, true}}) {
    SCOPED_TRACE(c.name);
    boot();
    enter(7, 2);
    // Lets the entry finish before the mark, so its doors and scene change stay out of the counts.
    settle();
    const size_t start = mark();
    if (c.button) tap(byTags({kBack}));
    if (c.key) back();
    wait(1.5);
    ASSERT_EQ(scenesSince(start), std::vector<std::string>{"SecondScene"});
    EXPECT_EQ(since(start, "scene")[0]["transition"], "CrossFade");
    EXPECT_EQ(effectsSince(start, "mp3/pressbutton.mp3"), c.button ? 1 : 0);
    // The 1.5 s wait covers the cross-fade as well, so the department has gone by the time its
    // frames are looked up.
    EXPECT_EQ(SpriteFrameCache::instance().findSpriteFrame("neike_01.png"), nullptr);
  }
}

}  // namespace
