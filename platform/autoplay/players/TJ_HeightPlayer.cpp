// SPDX-License-Identifier: MIT
#include "autoplay/players/TJ_HeightPlayer.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>

namespace rex::autoplay {

namespace {
constexpr const char* kStand = "TJ_height_tool.png";
constexpr const char* kHeadPiece = "TJ_height_arrow.png";
constexpr const char* kGap = "TJ_height_blank.png";
constexpr const char* kCard = "TJ_blank.png";
constexpr const char* kNumberPrefix = "TJ_height_";
constexpr float kFingerStep = 6;      // points a finger moves in a frame: an unhurried drag
constexpr float kFollowSlack = 1.5f;  // a dragged thing further than this from the finger let go
constexpr float kColumnWidth = 20;    // numbers this close to the gap's x stand on the ruler

bool isDinosaur(const Thing& t) {
  return t.image.rfind("TJ_dinasour", 0) == 0;
}

// The figure a number picture shows ("TJ_height_6.png" -> 6), if it is one.
std::optional<int> numberOf(const Thing& t) {
  const std::string& s = t.image;
  if (s.rfind(kNumberPrefix, 0) != 0 || s.size() != std::string(kNumberPrefix).size() + 5)
    return std::nullopt;
  char c = s[std::string(kNumberPrefix).size()];
  if (c < '0' || c > '9') return std::nullopt;
  return c - '0';
}

std::optional<Thing> dinosaurOf(const Sight& s) {
  auto found = s.all(isDinosaur);
  if (found.empty()) return std::nullopt;
  return found.back();
}

bool near(Vec2 a, Vec2 b) {
  return a.distance(b) <= kFollowSlack;
}
}  // namespace

Script TJ_HeightPlayer::play(Pilot& pilot) {
  co_await placeDinosaur(pilot);
  co_await lowerHeadPiece(pilot);
  co_await answer(pilot);
}

// The dinosaur follows the finger towards the stand until the stand takes it: then it no
// longer sits where the finger holds it, and the finger lets go.
Script TJ_HeightPlayer::placeDinosaur(Pilot& pilot) {
  co_await pilot.until(
      [](const Sight& s) { return dinosaurOf(s) && dinosaurOf(s)->settled() && s.find(kStand); }, 3,
      "a dinosaur beside the stand");
  Sight s = pilot.look();
  Vec2 grip = dinosaurOf(s)->centre();
  Vec2 bodyStart = grip;
  float goal = s.find(kStand)->centre().x;
  Vec2 finger = grip;
  pilot.touchDown(finger);
  co_await pilot.frame();
  bool hopped = false;
  while (!hopped && finger.x < goal) {
    finger.x += kFingerStep;
    pilot.touchMove(finger);
    co_await pilot.frame();
    std::optional<Thing> dino = dinosaurOf(pilot.look());
    if (!dino) throw Failure("the dinosaur went away while it was dragged");
    hopped = !near(dino->centre(), bodyStart + (finger - grip));
  }
  pilot.touchUp(finger);
  co_await pilot.frame();
  if (!hopped) throw Failure("the dinosaur did not hop onto the stand");
}

// The head-piece follows the finger down until it stops on the dinosaur's head.
Script TJ_HeightPlayer::lowerHeadPiece(Pilot& pilot) {
  co_await pilot.until(
      [](const Sight& s) { return s.find(kHeadPiece) && s.find(kHeadPiece)->settled(); }, 3,
      "the head-piece");
  Vec2 grip = pilot.look().find(kHeadPiece)->centre();
  Vec2 finger = grip;
  pilot.touchDown(finger);
  co_await pilot.frame();
  for (bool following = true; following;) {
    finger.y -= kFingerStep / 2;
    pilot.touchMove(finger);
    co_await pilot.frame();
    std::optional<Thing> piece = pilot.look().find(kHeadPiece);
    if (!piece) throw Failure("the head-piece went away while it was dragged");
    following = near(piece->centre(), finger);
    if (grip.y - finger.y > 300) throw Failure("the head-piece never met the head");
  }
  pilot.touchUp(finger);
  co_await pilot.frame();
}

// Reads the ruler: the gap is one more than the number under it (or one less than the number
// over it), and that card goes into the gap.
Script TJ_HeightPlayer::answer(Pilot& pilot) {
  co_await pilot.until(
      [](const Sight& s) {
        auto cards = s.all(kCard);
        std::optional<Thing> gap = s.find(kGap);
        if (!gap || !gap->settled() || cards.size() != 3) return false;
        for (const Thing& c : cards) {
          if (!c.settled()) return false;
        }
        return true;
      },
      4, "the ruler with a gap and three cards");
  Sight s = pilot.look();
  std::optional<Thing> gap = s.find(kGap);
  std::map<float, int> ruler;  // y -> figure
  std::map<int, Vec2> cards;   // figure -> where its card is
  for (const Thing& t : s.all([](const Thing& t) { return numberOf(t).has_value(); })) {
    if (std::fabs(t.centre().x - gap->centre().x) < kColumnWidth)
      ruler[t.centre().y] = *numberOf(t);
    else
      cards[*numberOf(t)] = t.centre();
  }
  std::optional<int> missing;
  auto above = ruler.upper_bound(gap->centre().y);
  if (above != ruler.begin())
    missing = std::prev(above)->second + 1;
  else if (above != ruler.end())
    missing = above->second - 1;
  if (!missing || !cards.count(*missing))
    throw Failure("no card shows the number missing from the ruler");
  co_await pilot.drag(cards[*missing], gap->centre(), 20);
}

}  // namespace rex::autoplay
