// SPDX-License-Identifier: MIT
// The desktop window's mouse and keys as the game's touches and back key.
#include <gtest/gtest.h>

#include <SDL.h>

#include "ProbeScene.h"
#include "core/InputDispatcher.h"
#include "desktop/DesktopInput.h"

namespace rex::test {
namespace {

class DesktopInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL's windowless driver gives a real window object without a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    DesktopInput::configureHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    window_ = SDL_CreateWindow("input", 0, 0, 1136, 640, SDL_WINDOW_HIDDEN);
    if (!window_) GTEST_SKIP() << SDL_GetError();
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  SDL_Window* window_ = nullptr;
};

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

TEST_F(DesktopInputTest, EachEventQueuesWhatItMeansAndNothingTwice) {
  struct Case {
    const char* name;
    SDL_Event event;
    size_t queued;  // events it adds to the game's input queue
  };
  const Case cases[] = {
      {"motion with no button down", mouseMotion(5, 5), 0},
      {"left press", mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), 1},
      {"second press of the same pointer", mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), 0},
      {"drag", mouseMotion(120, 60), 1},
      {"a touch replayed as a mouse click",
       mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID), 0},
      {"a touch replayed as mouse motion", mouseMotion(10, 10, SDL_TOUCH_MOUSEID), 0},
      {"right button", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT), 0},
      {"left release", mouseButton(SDL_MOUSEBUTTONUP, 130, 70), 1},
      {"release with nothing down", mouseButton(SDL_MOUSEBUTTONUP, 130, 70), 0},
      {"escape", key(SDLK_ESCAPE), 1},
      {"backspace", key(SDLK_BACKSPACE), 1},
      {"the back button", key(SDLK_AC_BACK), 1},
      {"escape held down", key(SDLK_ESCAPE, 1), 0},
      {"another key", key(SDLK_a), 0},
  };
  InputDispatcher input;
  DesktopInput desktop(window_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    size_t before = input.queuedEventCount();
    desktop.handle(c.event, input);
    EXPECT_EQ(input.queuedEventCount() - before, c.queued);
  }
}

TEST_F(DesktopInputTest, FocusLossCancelsTheTouchThatIsDown) {
  InputDispatcher input;
  DesktopInput desktop(window_);
  desktop.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), input);
  desktop.cancelAll(input);
  EXPECT_EQ(input.queuedEventCount(), 2u);
  // The cancelled touch is gone: its release changes nothing, a new press starts afresh.
  desktop.handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 50), input);
  desktop.cancelAll(input);
  EXPECT_EQ(input.queuedEventCount(), 2u);
}

TEST_F(DesktopInputTest, AClickReachesTheGameAtItsDesignPoint) {
  // A window of half the design size: the no-border view doubles every pixel into two points.
  SDL_SetWindowSize(window_, 568, 320);
  HeadlessOptions o = probeOptions();
  o.frameWidth = 568;
  o.frameHeight = 320;
  HeadlessHost host(o);
  host.events();
  DesktopInput desktop(window_);
  InputDispatcher& input = Director::instance().input();
  desktop.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 50, 20), input);
  desktop.handle(mouseMotion(60, 30), input);
  desktop.handle(mouseButton(SDL_MOUSEBUTTONUP, 60, 30), input);
  host.frames(1);
  // Screen y runs down from the top; GL y runs up from the bottom.
  EXPECT_EQ(probeTexts(host.events()),
            (std::vector<std::string>{"began 0 100.0 600.0", "moved 0 120.0 580.0",
                                      "ended 0 120.0 580.0"}));
}

}  // namespace
}  // namespace rex::test
