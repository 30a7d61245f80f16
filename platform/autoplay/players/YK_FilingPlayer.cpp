// SPDX-License-Identifier: MIT
#include "autoplay/players/YK_FilingPlayer.h"

#include <algorithm>
#include <optional>
#include <string>

namespace rex::autoplay {

namespace {
constexpr const char* kGun = "YK_fill_gun.png";
constexpr const char* kFoam = "YK_fill_bubbles.png";
constexpr const char* kPipe = "YK_fill_pipe.png";
constexpr const char* kPool = "YK_fill_pipeWater.png";
constexpr const char* kOpenFace = "YK_fill_dinosaur.png";
constexpr const char* kDrill = "YK_fill_drill1.png";
constexpr const char* kCavity = "YK_fill_hole1.png";
constexpr const char* kDrilled = "YK_fill_hole2.png";
constexpr const char* kTube = "YK_fill_filler1.png";
constexpr const char* kAttachedTube = "YK_fill_filler1.1.png";
constexpr const char* kPlunger = "YK_fill_filler2.png";
constexpr const char* kPressedIn = "YK_fill_cream1.png";
constexpr const char* kLamp = "YK_fill_laser.png";
constexpr const char* kFilling = "YK_fill_cream4.png";
constexpr const char* kCured = "YK_fill_cream5.png";

constexpr float kFingerStep = 8;  // points a finger moves in a frame
constexpr double kWait = 8;       // seconds for the next instrument to come (the mouth shuts 4 s)
constexpr double kRest = 3;       // seconds a tool may need to rest on its target

// How the instruments are held (their pictures make it plain to a child):
// the brush's bristles are at its left, a sixth of its width in;
Vec2 bristles(const Rect& brush) {
  return {brush.origin.x + 0.17f * brush.size.width, brush.midY()};
}
// the gun is held by its grip and its water lands to the left of its nozzle;
Vec2 gunGrip(const Rect& gun) {
  return {gun.origin.x + 0.6f * gun.size.width, gun.origin.y + 0.4f * gun.size.height};
}
Vec2 waterFromGrip(const Rect& gun) {
  return {-0.5f * gun.size.width - 87, -0.5f * gun.size.height + 91};
}
// the pipe is held at the top of its hose, its tip a little up and to the left;
Vec2 pipeTipFromGrip(const Rect& pipe) {
  return {-0.44f * pipe.size.width, 0.06f * pipe.size.height};
}
// the drill's bit points down and left from the hand on its body;
const Vec2 kBitFromGrip(-160, -34);
// the lamp's light leaves the end of its guide, up and to the left.
Vec2 beamFromGrip(const Rect& lamp) {
  return {-0.41f * lamp.size.width, 0.25f * lamp.size.height};
}
const Vec2 kIntoBeam(30, -50);  // from the end of the guide to the middle of its light

bool isBrush(const Thing& t) {
  return t.image.rfind("YK_fill_brush", 0) == 0;
}
// A germ still on a tooth: dead ones fade away.
bool isLiveGerm(const Thing& t) {
  return t.image.rfind("YK_fill_virus", 0) == 0 && t.opacity == 255;
}
bool isWetFoam(const Thing& t) {
  return t.image == kFoam && t.settled();
}
bool settledImage(const Sight& s, const char* image) {
  auto t = s.find(image);
  return t && t->settled();
}
// A point of the box a finger can reach on this screen.
Vec2 onScreen(const Rect& box, Vec2 p) {
  return {std::clamp(p.x, box.minX() + 4, box.maxX() - 4),
          std::clamp(p.y, std::max(box.minY() + 4, 70.0f), box.maxY() - 4)};
}
}  // namespace

Script YK_FilingPlayer::play(Pilot& pilot) {
  co_await brush(pilot);
  co_await wash(pilot);
  co_await suck(pilot);
  co_await drill(pilot);
  co_await fill(pilot);
  co_await cure(pilot);
}

Script YK_FilingPlayer::slide(Pilot& pilot, Vec2 to) {
  while (finger_.distance(to) > 0.01f) {
    Vec2 step = to - finger_;
    float length = step.length();
    finger_ = length <= kFingerStep ? to : finger_ + step * (kFingerStep / length);
    pilot.touchMove(finger_);
    co_await pilot.frame();
  }
}

// The bristles go to each germ in turn and scrub there (every move scrubs one spot under them)
// until no germ is left.
Script YK_FilingPlayer::brush(Pilot& pilot) {
  co_await pilot.until(
      [](const Sight& s) {
        auto brushes = s.all(isBrush);
        return brushes.size() == 1 && brushes[0].settled() && !s.all(isLiveGerm).empty();
      },
      kWait, "a toothbrush and germs on the teeth");
  Rect brushBox = pilot.look().all(isBrush)[0].box;
  finger_ = {brushBox.midX(), brushBox.midY()};  // it is held in the middle
  const Vec2 headFromGrip = bristles(brushBox) - finger_;
  pilot.touchDown(finger_);
  co_await pilot.frame();
  for (int round = 0; round < 4; ++round) {
    auto germs = pilot.look().all(isLiveGerm);
    if (germs.empty()) break;
    for (const Thing& germ : germs) {
      co_await slide(pilot, germ.centre() - headFromGrip);
      for (int k = 0; k < 6; ++k) {  // scrub to and fro
        finger_.x += k % 2 ? 2 : -2;
        pilot.touchMove(finger_);
        co_await pilot.frame();
      }
    }
    co_await pilot.seconds(1);  // a scrubbed germ fades once it is gone
  }
  pilot.touchUp(finger_);
  co_await pilot.frame();
  if (!pilot.look().all(isLiveGerm).empty()) throw Failure("germs are left after brushing");
}

// The water lands on each heap of foam in turn; once none is left, one more move and the gun
// is done.
Script YK_FilingPlayer::wash(Pilot& pilot) {
  co_await pilot.until(
      [](const Sight& s) { return settledImage(s, kGun) && !s.all(isWetFoam).empty(); }, kWait,
      "the water gun and the foam");
  Rect gun = pilot.look().find(kGun)->box;
  finger_ = gunGrip(gun);
  pilot.touchDown(finger_);
  co_await pilot.frame();
  for (int round = 0; round < 4; ++round) {
    auto foam = pilot.look().all(isWetFoam);
    if (foam.empty()) break;
    for (const Thing& heap : foam) {
      co_await slide(pilot, heap.centre() - waterFromGrip(gun));
      finger_.x += 1;
      pilot.touchMove(finger_);
      co_await pilot.frame();
    }
  }
  if (!pilot.look().all(isWetFoam).empty()) throw Failure("foam is left after washing");
  finger_.x -= 1;
  pilot.touchMove(finger_);
  co_await pilot.frame();
  pilot.touchUp(finger_);
  co_await pilot.frame();
}

// The pipe's tip goes into the pool until the pipe stays there on its own.
Script YK_FilingPlayer::suck(Pilot& pilot) {
  co_await pilot.until(
      [](const Sight& s) { return settledImage(s, kPipe) && settledImage(s, kPool); }, kWait,
      "the suction pipe and the pool");
  Sight s = pilot.look();
  Rect pipe = s.find(kPipe)->box;
  Vec2 pool = s.find(kPool)->centre();
  finger_ = onScreen(pipe, {pipe.midX(), pipe.maxY() - 12});
  pilot.touchDown(finger_);
  co_await pilot.frame();
  co_await slide(pilot, pool - pipeTipFromGrip(pipe));
  pilot.touchUp(finger_);
  co_await pilot.frame();
  co_await pilot.until([](const Sight& s) { return !s.find(kOpenFace); }, 2, "the mouth to shut");
}

// From below the mouth the bit rises straight onto the dark spot and rests there until the
// spot is clean.
Script YK_FilingPlayer::drill(Pilot& pilot) {
  co_await pilot.until(
      [](const Sight& s) {
        return settledImage(s, kDrill) && s.find(kOpenFace) && s.find(kCavity);
      },
      kWait, "the drill and the open mouth");
  Sight s = pilot.look();
  Rect body = s.find(kDrill)->box;
  Vec2 spot = s.find(kCavity)->centre();
  finger_ = {body.origin.x + 0.6f * body.size.width, body.midY()};
  pilot.touchDown(finger_);
  co_await pilot.frame();
  co_await slide(pilot, Vec2(spot.x, 40) - kBitFromGrip);
  co_await slide(pilot, spot - kBitFromGrip);
  co_await pilot.until([](const Sight& s) { return s.find(kDrilled).has_value(); }, kRest,
                       "the cavity drilled clean");
  pilot.touchUp(finger_);
  co_await pilot.frame();
}

// A tap puts the filler on the tooth; then the thumb pushes the plunger in, level and to the
// left.
Script YK_FilingPlayer::fill(Pilot& pilot) {
  co_await pilot.until(
      [](const Sight& s) { return settledImage(s, kTube) && settledImage(s, kPlunger); }, kWait,
      "the filler");
  Rect tube = pilot.look().find(kTube)->box;
  co_await pilot.tap(onScreen(tube, {tube.midX(), tube.midY()}));
  co_await pilot.until([](const Sight& s) { return s.find(kAttachedTube).has_value(); }, 1,
                       "the filler on the tooth");
  Rect plunger = pilot.look().find(kPlunger)->box;
  finger_ = {plunger.origin.x + 236 + 40, plunger.origin.y + 38};
  pilot.touchDown(finger_);
  co_await pilot.frame();
  co_await slide(pilot, finger_ - Vec2(60, 0));
  pilot.touchUp(finger_);
  co_await pilot.frame();
  co_await pilot.until([](const Sight& s) { return s.find(kPressedIn).has_value(); }, 1,
                       "the filling pressed in");
}

// The lamp's light goes over the filling and stays until the filling has set.
Script YK_FilingPlayer::cure(Pilot& pilot) {
  co_await pilot.until([](const Sight& s) { return settledImage(s, kLamp) && s.find(kFilling); },
                       kWait, "the curing lamp and the filling");
  Sight s = pilot.look();
  Rect lamp = s.find(kLamp)->box;
  Vec2 filling = s.find(kFilling)->centre();
  finger_ = {lamp.midX(), lamp.midY()};
  pilot.touchDown(finger_);
  co_await pilot.frame();
  co_await slide(pilot, filling + kIntoBeam - beamFromGrip(lamp));
  co_await pilot.until([](const Sight& s) { return s.find(kCured).has_value(); }, kRest,
                       "the filling cured");
  pilot.touchUp(finger_);
  co_await pilot.frame();
}

}  // namespace rex::autoplay
