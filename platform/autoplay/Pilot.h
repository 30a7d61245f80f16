// SPDX-License-Identifier: MIT
#pragma once

#include <coroutine>
#include <functional>
#include <optional>
#include <string>

#include "autoplay/Script.h"
#include "base/Geometry.h"
#include "coach/Coach.h"
#include "coach/Gesture.h"
#include "coach/Sight.h"

namespace rex::autoplay {

// Plays a script the way a child plays: it looks at the screen (Sight) and acts through the
// real input path only (touches in design points, the back key, the accelerometer), queued on
// the director's input and dispatched at the start of the next frame. The pilot rides the
// director's scheduler, so the same script runs in the desktop window in real time and in the
// headless host in virtual time. Time is the director's: the seconds of frames run so far.
class Pilot {
 public:
  using Seen = std::function<bool(const Sight&)>;

  Pilot();
  ~Pilot();
  Pilot(const Pilot&) = delete;
  Pilot& operator=(const Pilot&) = delete;

  // Starts the script at the next frame.
  void start(Script script);
  bool finished() const { return script_.done(); }
  // How the script ended: empty when it ran to its end, the failure otherwise.
  std::string failure() const;

  Sight look() const { return Sight::ofRunningScene(); }
  double now() const;

  // Input for the next frame. One finger (id 0) does all the touching.
  void touchDown(Vec2 p);
  void touchMove(Vec2 p);
  void touchUp(Vec2 p);
  void back();
  void accel(float x, float y, float z);

  // Waits for the next frame. Throws a Failure when the deadline has passed.
  auto frame() {
    struct NextFrame {
      Pilot& pilot;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<> h) noexcept { pilot.next_ = h; }
      void await_resume() const { pilot.checkDeadline(); }
    };
    return NextFrame{*this};
  }
  Script frames(int n);
  Script seconds(double s);
  // Waits until the screen shows what `seen` looks for; a Failure naming `what` after `timeout`.
  Script until(Seen seen, double timeout, std::string what);
  // Down, a frame, up, a frame.
  Script tap(Vec2 p);
  // Down at `from`, `moves` moves evenly to `to` (a frame after each), up, a frame.
  Script drag(Vec2 from, Vec2 to, int moves);
  // The gesture as a child's finger makes it: down, then a small step each frame along its
  // path (and round its circles), up; a tilt is a reading every few frames while it lasts.
  Script perform(Gesture gesture);
  // Asks the coach what to do next and does it, until the completion overlay shows; while the
  // coach sees nothing to do, a frame passes.
  Script follow(Coach& coach);

  // Every wait after `seconds` from now fails with `what` (a game's time limit).
  void setDeadline(double seconds, std::string what);
  void clearDeadline() { deadline_.reset(); }

 private:
  void tick();
  void checkDeadline() const;
  // The finger, held down at `finger`, goes to `to` in small steps, a move each frame.
  Script slide(Vec2& finger, Vec2 to);
  Script scrub(Vec2 centre, float radius, double seconds);
  Script lean(Gesture::Reading reading, double seconds);

  Script script_;
  std::coroutine_handle<> next_;  // the suspended script to resume next frame
  std::optional<double> deadline_;
  std::string deadlineWhat_;
};

}  // namespace rex::autoplay
