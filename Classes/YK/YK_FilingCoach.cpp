// SPDX-License-Identifier: MIT
#include "YK/YK_FilingCoach.h"

#include <algorithm>
#include <string>
#include <vector>

#include "YK/YK_FilingPlaces.h"

using namespace rex;
using namespace yk_filing;

namespace {
constexpr const char* kGun = "YK_fill_gun.png";
constexpr const char* kFoam = "YK_fill_bubbles.png";
constexpr const char* kPipe = "YK_fill_pipe.png";
constexpr const char* kPool = "YK_fill_pipeWater.png";
constexpr const char* kOpenFace = "YK_fill_dinosaur.png";
constexpr const char* kDrill = "YK_fill_drill1.png";
constexpr const char* kCavity = "YK_fill_hole1.png";
constexpr const char* kTube = "YK_fill_filler1.png";
constexpr const char* kAttachedTube = "YK_fill_filler1.1.png";
constexpr const char* kPlunger = "YK_fill_filler2.png";
constexpr const char* kPressedIn = "YK_fill_cream1.png";
constexpr const char* kLamp = "YK_fill_laser.png";
constexpr const char* kFilling = "YK_fill_cream4.png";

constexpr float kScrubRadius = 3;  // the bristles' circles stay over the germ
constexpr float kScrubSeconds = 0.3f;
constexpr float kFoamOnGerm = 8;      // foam this close to a germ: that germ is scrubbed
constexpr float kRestSeconds = 2.2f;  // drill and lamp: the game asks for up to two seconds
constexpr float kBelowTheTeeth = 40;  // the drill's bit rises from this height, below the tongue
constexpr float kPlungerPush = 60;    // points the thumb pushes, level and to the left
const Vec2 kThumbInPlunger(kThumbRestLeft + 40, 38);  // from the plunger's lower left corner
const Vec2 kIntoBeam(30, -50);  // from the end of the lamp's guide to the middle of its light

// How the instruments are held (their pictures make it plain to a child), from their boxes:
// the brush in its middle, its bristles a sixth of its width in from the left;
Vec2 bristlesFromGrip(const Rect& brush) {
  return {(kBrushHead.x - 0.5f) * brush.size.width, (kBrushHead.y - 0.5f) * brush.size.height};
}
// the gun by its grip, its water landing left of the nozzle;
Vec2 gunGrip(const Rect& gun) {
  return {gun.origin.x + kGunAnchor.x * gun.size.width,
          gun.origin.y + kGunAnchor.y * gun.size.height};
}
Vec2 waterFromGrip(const Rect& gun) {
  return kNozzleFromCorner - Vec2(gun.size.width, gun.size.height) * 0.5f;
}
// the pipe at the top of its hose, its tip a little up and to the left;
Vec2 pipeGrip(const Rect& pipe) {
  return {pipe.midX(), std::max(pipe.maxY() - 12, 70.0f)};
}
Vec2 pipeTip(const Rect& pipe) {
  return {pipe.origin.x + kPipeTip.x * pipe.size.width,
          pipe.origin.y + kPipeTip.y * pipe.size.height};
}
Vec2 pipeTipFromAnchor(const Rect& pipe) {
  return {(kPipeTip.x - kPipeAnchor.x) * pipe.size.width,
          (kPipeTip.y - kPipeAnchor.y) * pipe.size.height};
}
// the drill by its body, the bit down and to the left of the hand;
Vec2 drillGrip(const Rect& body) {
  return {body.origin.x + kDrillAnchor.x * body.size.width, body.midY()};
}
// the lamp in its middle, its light leaving the end of the guide.
Vec2 beamFromGrip(const Rect& lamp) {
  return {(kBeamPoint.x - 0.5f) * lamp.size.width, (kBeamPoint.y - 0.5f) * lamp.size.height};
}

bool settled(const Sight& s, const char* image) {
  auto t = s.find(image);
  return t && t->settled();
}

// A germ still on a tooth: a scrubbed one has foam over it at once and fades away soon after.
std::vector<Thing> liveGerms(const Sight& s) {
  std::vector<Vec2> foam;
  for (const Thing& t : s.things()) {
    if (t.image == kFoam && t.visible) foam.push_back(t.centre());
  }
  return s.all([&](const Thing& t) {
    if (t.image.rfind("YK_fill_virus", 0) != 0 || t.opacity != 255) return false;
    return std::none_of(foam.begin(), foam.end(),
                        [&](Vec2 f) { return f.distance(t.centre()) < kFoamOnGerm; });
  });
}

std::optional<Gesture> brush(const Sight& s) {
  auto brushes = s.all([](const Thing& t) { return t.image.rfind("YK_fill_brush", 0) == 0; });
  auto germs = liveGerms(s);
  if (brushes.size() != 1 || !brushes[0].settled() || germs.empty()) return std::nullopt;
  Rect box = brushes[0].box;
  Vec2 grip(box.midX(), box.midY());
  return Gesture::scrub({grip, germs.front().centre() - bristlesFromGrip(box)}, kScrubRadius,
                        kScrubSeconds);
}

// Over every heap of wet foam, nearest first, and a last wiggle: the washing ends with a move
// after the last heap has gone.
std::optional<Gesture> wash(const Sight& s) {
  auto heaps = s.all([](const Thing& t) { return t.image == kFoam && t.settled(); });
  if (!settled(s, kGun) || heaps.empty()) return std::nullopt;
  Rect gun = s.find(kGun)->box;
  Vec2 offset = waterFromGrip(gun);
  std::vector<Vec2> path{gunGrip(gun)};
  while (!heaps.empty()) {
    Vec2 at = path.back() + offset;
    auto nearest =
        std::min_element(heaps.begin(), heaps.end(), [&](const Thing& a, const Thing& b) {
          return a.centre().distance(at) < b.centre().distance(at);
        });
    path.push_back(nearest->centre() - offset);
    heaps.erase(nearest);
  }
  path.push_back(path.back() + Vec2(4, 0));
  path.push_back(path.back() - Vec2(4, 0));
  return Gesture::drag(std::move(path));
}

std::optional<Gesture> suck(const Sight& s) {
  if (!settled(s, kPipe) || !settled(s, kPool)) return std::nullopt;
  Rect pipe = s.find(kPipe)->box;
  Thing pool = *s.find(kPool);
  if (pool.box.containsPoint(pipeTip(pipe))) return std::nullopt;  // it is sucking already
  return Gesture::drag({pipeGrip(pipe), pool.centre() - pipeTipFromAnchor(pipe)});
}

std::optional<Gesture> drill(const Sight& s) {
  if (!settled(s, kDrill) || !s.find(kOpenFace) || !s.find(kCavity)) return std::nullopt;
  Vec2 spot = s.find(kCavity)->centre();
  return Gesture::drag({drillGrip(s.find(kDrill)->box),
                        Vec2(spot.x, kBelowTheTeeth) - kBitFromFinger, spot - kBitFromFinger},
                       kRestSeconds);
}

std::optional<Gesture> fill(const Sight& s) {
  if (s.find(kPressedIn) || !settled(s, kPlunger)) return std::nullopt;
  if (settled(s, kTube)) {
    Rect tube = s.find(kTube)->box;
    return Gesture::tap({tube.midX(), std::max(tube.midY(), 70.0f)});
  }
  if (!settled(s, kAttachedTube)) return std::nullopt;
  Vec2 thumb = s.find(kPlunger)->box.origin + kThumbInPlunger;
  return Gesture::drag({thumb, thumb - Vec2(kPlungerPush, 0)});
}

std::optional<Gesture> cure(const Sight& s) {
  if (!settled(s, kLamp) || !s.find(kFilling)) return std::nullopt;
  Rect lamp = s.find(kLamp)->box;
  return Gesture::drag(
      {{lamp.midX(), lamp.midY()}, s.find(kFilling)->centre() + kIntoBeam - beamFromGrip(lamp)},
      kRestSeconds);
}
}  // namespace

std::optional<Gesture> YK_FilingCoach::next(const Sight& s) {
  for (auto step : {brush, wash, suck, drill, fill, cure}) {
    if (std::optional<Gesture> g = step(s)) return g;
  }
  return std::nullopt;
}
