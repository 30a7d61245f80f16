// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "GameManager.h"
#include "MiniGameLayer.h"
#include "ShellTest.h"
#include "core/Director.h"
#include "core/Transition.h"

using namespace rex;

// The back key may come at any frame of a screen change; each press starts at most one change
// and no change is started twice.
namespace {

class QuietGameLayer : public MiniGame<QuietGameLayer> {
 public:
  static inline const GameEntry kRow{.className = "QuietGameLayer", .frame = {.backButtonTag = 5}};

  QuietGameLayer() : MiniGame(kRow) {}
};

class BackKey : public ShellTest {
 public:
  void startQuietGame() {
    toTitle();
    GameManager::shareGameManger()->setGameIndex(2);
    Director::instance().replaceScene(QuietGameLayer::scene());
    frames(1);
    ASSERT_EQ(running(), "QuietGameLayer");
  }
  void fadeIntoCorridor() {
    toTitle();
    tap(byImage("beginButton.png"));
    frames(1);
  }
  // Leaving a game cross-fades into its department's screen.
  void fadeIntoDepartment() {
    startQuietGame();
    back();
    frames(1);
  }
  void fadeIntoParentArea() {
    toTitle();
    openGate();
    answerGate(true);
    frames(1);
  }
};

TEST_F(BackKey, AtEveryFrameOfTheDoorTransition) {
  // From the touch on the door until the department's leaves are gone (3.5 s + 2.3 s).
  const int doorFrames = int((3.5 + 2.3) * 60) + 6;
  for (int k = 0; k < doorFrames; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k));
    boot();
    toCorridor();
    const size_t start = mark();
    tap(byTags({101, 104}));
    frames(k);
    const bool departmentShowing = running() == "YK_MainLayer";
    const size_t pressed = mark();
    back();
    wait(3);
    // Before the department shows, the key goes back to the title and the department never
    // comes; once it shows, the key leads one level up, to the corridor.
    if (departmentShowing) {
      EXPECT_EQ(scenesSince(start), (std::vector<std::string>{"YK_MainLayer", "SecondScene"}));
    } else {
      EXPECT_EQ(scenesSince(start), std::vector<std::string>{"HelloWorld"});
    }
    EXPECT_EQ(scenesSince(pressed).size(), 1u);
    settle();
  }
}

// The corridor, the department screen and the parent area each fade in for 0.5 s; a press in
// that fade is kept and leads one level up once the screen is in, and only once.
TEST_F(BackKey, PressedWhileAScreenFadesInLeadsOneLevelUpOnce) {
  struct Case {
    const char* screen;
    const char* up;
    void (BackKey::*fadeIn)();
  };
  for (const Case& c : {Case{"SecondScene", "HelloWorld", &BackKey::fadeIntoCorridor},
                        Case{"YK_MainLayer", "SecondScene", &BackKey::fadeIntoDepartment},
                        Case{"ParentScene", "HelloWorld", &BackKey::fadeIntoParentArea}}) {
    SCOPED_TRACE(c.screen);
    boot();
    (this->*c.fadeIn)();
    const size_t start = mark();
    frames(5);
    ASSERT_TRUE(host().isTransitioning());
    ASSERT_EQ(running(), c.screen);
    back();
    frames(2);
    back();  // a second press in the same fade asks for nothing more
    wait(2);
    EXPECT_EQ(scenesSince(start), std::vector<std::string>{c.up});
    EXPECT_EQ(running(), c.up);
    settle();
  }
}

TEST_F(BackKey, AtEveryFrameOfACompletion) {
  // From the completion until the department has faded in (2.5 s + 0.5 s). During the
  // completion the key leaves the game for the department; once the department fades in, it
  // leads on up to the corridor.
  for (int k = 0;; ++k) {
    SCOPED_TRACE("frame " + std::to_string(k));
    boot();
    startQuietGame();
    const size_t start = mark();
    dynamic_cast<QuietGameLayer*>(layer())->gameCompleted();
    frames(k);
    if (running() != "QuietGameLayer" && !host().isTransitioning()) break;
    const bool departmentFadingIn = running() == "YK_MainLayer";
    back();
    wait(4);
    if (departmentFadingIn) {
      EXPECT_EQ(scenesSince(start), (std::vector<std::string>{"YK_MainLayer", "SecondScene"}));
    } else {
      EXPECT_EQ(scenesSince(start), std::vector<std::string>{"YK_MainLayer"});
      EXPECT_EQ(running(), "YK_MainLayer");
    }
    ASSERT_LT(k, 60 * 4) << "the completion never left";
  }
}

}  // namespace
