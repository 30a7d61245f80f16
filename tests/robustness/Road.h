// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace rex {
class HeadlessHost;
}

namespace robustness {

// A scripted walk through the game by input alone, frame by frame. Every frame goes through
// `frame` (one frame of the host by default), so that a test can wrap each one, and the road
// keeps what the game did in the foreground frames it was given.
class Road {
 public:
  // What the game did, stamped with the road's frame count.
  struct Mark {
    long frame;
    std::string what;  // "scene HelloWorld", "effect mp3/pressbutton.mp3", "music play ..."
    bool operator==(const Mark&) const = default;
  };

  Road(rex::HeadlessHost& host, std::function<void()> frame);

  // Each step waits (up to its limit, else a test failure) until its screen is running and no
  // transition is left; false when the screen did not come.
  bool toTitle();
  bool toCorridor();                       // from the title
  bool toDepartment(int d);                // from the corridor, through door d (1..8)
  bool toGame(int i);                      // from a department, game button i (0-based)
  bool untilButtons();                     // on a department: its game buttons have risen
  bool toParentArea();                     // from the title, the right answer to the question
  bool backTo(const std::string& screen);  // the back key

  void frames(int n);
  void tap(rex::Vec2 p);

  // Departments with built games, and their built game buttons (0-based).
  static std::vector<int> departmentsWithGames();
  static std::vector<int> builtGames(int department);

  const std::vector<Mark>& marks() const { return marks_; }
  long frameCount() const { return frames_; }

 private:
  bool waitFor(const std::string& screen, int limitFrames);
  bool tapImage(const std::string& image);
  void readEvents();

  rex::HeadlessHost& host_;
  std::function<void()> frame_;
  long frames_ = 0;
  std::vector<Mark> marks_;
};

}  // namespace robustness
