// SPDX-License-Identifier: MIT
#include "autoplay/Tour.h"

#include <cstdio>

#include "GameRegistry.h"

namespace rex::autoplay {

namespace {
// Walks a pilot through the screens as nested coroutines: run() goes from title to corridor,
// enterDepartment() works through one department's buttons, and playShowingGame() plays whichever
// game is up and records its result. Each stage waits until the screen shows what it needs before
// acting on it. A Failure while a coach is followed becomes that game's result and the round goes
// on; one raised while finding the way ends the whole script. The scripts use this object's
// members, so the Tour must outlive them.
constexpr int kMostGames = 5;  // emergency has five
// Seconds a screen may take to come: the corridor's zoom and doors take 3.5 s, a department's
// buttons rise 3.5 s after it opens, the overlay stays 2.5 s and cross-fades take 0.5 s.
constexpr double kScreenWait = 12;

// A game button: "Se_<code>_<letter>2.png", letter A for game 1.
bool isGameButton(const Thing& t, int gameNumber) {
  // Positions count from the end: in "Se_x_B2.png" the last five characters are "2.png", the
  // letter is sixth from the end and the underscore seventh, so it matches game 2. The size test
  // comes first to keep those offsets inside the string.
  const std::string& s = t.image;
  return s.size() > 7 && s.rfind("Se_", 0) == 0 && s.compare(s.size() - 5, 5, "2.png") == 0 &&
         s[s.size() - 7] == '_' && s[s.size() - 6] == static_cast<char>('A' + gameNumber - 1);
}

bool isAnyGameButton(const Thing& t) {
  for (int n = 1; n <= kMostGames; ++n) {
    if (isGameButton(t, n)) return true;
  }
  return false;
}

bool isBuilt(int department, int gameNumber) {
  const GameEntry* e = GameRegistry::find(department, gameNumber);
  return e && e->built();
}

std::string roomImage(int department) {
  return "RoomChoose_room" + std::to_string(department) + ".png";
}
}  // namespace

Tour::Tour(Pilot& pilot, TourOptions options) : pilot_(pilot), options_(std::move(options)) {}

bool Tour::allCompleted() const {
  for (const GameResult& r : results_) {
    if (!r.completed) return false;
  }
  return true;
}

void Tour::record(GameResult result) {
  results_.push_back(std::move(result));
  // Passes the stored element, since result has just been moved from.
  if (options_.report) options_.report(results_.back());
}

Script Tour::run() {
  co_await pilot_.until([](const Sight& s) { return s.showing("HelloWorld"); }, kScreenWait,
                        "the title screen");
  co_await tapImage("beginButton.png", "the begin button");
  for (int department = 1; department <= GameRegistry::kDepartmentCount; ++department) {
    if (GameRegistry::hasBuiltGame(department)) co_await enterDepartment(department);
  }
  co_await pilot_.until([](const Sight& s) { return s.showing("SecondScene"); }, kScreenWait,
                        "the corridor");
  co_await tapImage("Fi_back.png", "the corridor's back button");
  co_await pilot_.until([](const Sight& s) { return s.showing("HelloWorld"); }, kScreenWait,
                        "the title screen again");
  co_await pilot_.seconds(0.5);
  pilot_.back();
  // back() only queues the key, so the script stays alive one more frame for it to be dispatched.
  co_await pilot_.frame();
}

// Taps the middle of the topmost picture that shows the image, once it has come to rest.
Script Tour::tapImage(std::string image, std::string what) {
  // image and what are by-value parameters, so the coroutine's frame owns them and the lambda can
  // refer to image across the wait.
  co_await pilot_.until(
      [&](const Sight& s) {
        std::optional<Thing> t = s.find(image);
        return t && t->visible && t->opacity == 255 && !s.transitioning();
      },
      kScreenWait, what);
  co_await pilot_.tap(pilot_.look().find(image)->centre());
}

Script Tour::enterDepartment(int department) {
  co_await pilot_.until([](const Sight& s) { return s.showing("SecondScene"); }, kScreenWait,
                        "the corridor");
  co_await tapImage(roomImage(department), "door " + std::to_string(department));
  co_await waitForButtons(department);
  // The number of buttons bounds the game numbers tried: three buttons mean games 1 to 3, so the
  // letters have to run from A without a gap.
  int buttons = static_cast<int>(pilot_.look().all(isAnyGameButton).size());
  for (int n = 1; n <= buttons; ++n) {
    if (isBuilt(department, n)) co_await playGame(department, n);
  }
  co_await tapImage("Se_back.png", "the department's back button");
}

Script Tour::waitForButtons(int department) {
  co_await pilot_.until(
      [](const Sight& s) {
        auto buttons = s.all(isAnyGameButton);
        if (!s.showing("YK_MainLayer") || buttons.empty()) return false;
        for (const Thing& b : buttons) {
          if (!b.settled()) return false;
        }
        return true;
      },
      kScreenWait, "the game buttons of department " + std::to_string(department));
}

Script Tour::playGame(int department, int gameNumber) {
  // Dereferenced unchecked because enterDepartment() calls this only after isBuilt() has found the
  // row.
  const GameEntry& row = *GameRegistry::find(department, gameNumber);
  auto button = pilot_.look().all([&](const Thing& t) { return isGameButton(t, gameNumber); });
  if (button.empty()) throw Failure(std::string("no button for ") + row.className);
  co_await pilot_.tap(button.back().centre());
  co_await playShowingGame(row);
  // Leaves the buttons at rest for the next playGame(), which looks for its button without
  // waiting.
  co_await waitForButtons(department);
}

Script Tour::runGame(std::string className) {
  const GameEntry* row = GameRegistry::findClass(className.c_str());
  if (!row || !row->built()) throw Failure(className + " is not a built mini-game");
  co_await playShowingGame(*row);
}

Script Tour::playShowingGame(const GameEntry& row) {
  std::string game = row.className;
  co_await pilot_.until([&](const Sight& s) { return s.showing(game); }, kScreenWait,
                        game + " to start");

  GameResult result;
  result.className = game;
  // The clock starts once the game shows, so the wait for its screen is not counted.
  double start = pilot_.now();
  CoachFactory coachFor = row.coach;
  if (!coachFor) {
    result.failure = "it has no coach (add one to its row in Classes/GameRegistry.cpp)";
  } else {
    char limit[64];
    std::snprintf(limit, sizeof limit, "it did not complete within %g s", options_.gameTimeLimit);
    // From here each frame waited for inside follow() checks the limit, and a late one throws the
    // Failure caught below.
    pilot_.setDeadline(options_.gameTimeLimit, limit);
    try {
      std::unique_ptr<Coach> coach = coachFor();
      co_await pilot_.follow(*coach);
      result.completed = true;
    } catch (const Failure& f) {
      // Only a Failure becomes a result; another exception would leave this script before record()
      // is reached.
      result.failure = f.what();
    }
    // Cleared on success and failure alike, because after a time-out the expired deadline would
    // also fail the wait for the department below.
    pilot_.clearDeadline();
  }
  result.seconds = pilot_.now() - start;
  record(result);
  // A game that did not complete is left the way a child leaves it: with the back key.
  if (!result.completed) pilot_.back();
  co_await pilot_.until([](const Sight& s) { return s.showing("YK_MainLayer"); }, kScreenWait,
                        "the department after " + game);
}

}  // namespace rex::autoplay
