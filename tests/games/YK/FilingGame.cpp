// SPDX-License-Identifier: MIT
#include "FilingGame.h"

#include "GameRegistry.h"
#include "scene/Node.h"

using namespace rex;
using namespace yk_filing;
using nlohmann::json;

namespace {

constexpr float kCentreX = 568;  // the middle of the 1136 x 640 screen

}  // namespace

// The game at once, as the dentistry's first game button starts it.
void FilingGame::boot(uint64_t seed, const std::string& firstRoot) {
  Boot options;
  options.seed = seed;
  if (!firstRoot.empty()) options.firstRoots.push_back(firstRoot);
  GameTest::boot(*GameRegistry::find(1, 1), options);
  frames(1);
}

void FilingGame::bootWithCavityAt(int spot, const std::string& firstRoot) {
  for (uint64_t seed = 1; seed < 200; ++seed) {
    boot(seed, firstRoot);
    if (at(kCavityTag) == kCavitySpots[spot]) return;
  }
  FAIL() << "no seed puts the cavity on spot " << spot;
}

Vec2 FilingGame::at(int tag) const {
  Node* n = tagged(tag);
  return n ? n->position() : Vec2(-1, -1);
}

std::string FilingGame::imageOf(int tag) const {
  Node* n = tagged(tag);
  return n ? n->imageName() : std::string();
}

std::vector<Node*> FilingGame::showing(const std::string& image) const {
  Node* layer = host_->runningLayer();
  std::vector<Node*> out;
  for (const RefPtr<Node>& child : layer->children())
    if (child->imageName() == image) out.push_back(child.get());
  return out;
}

int FilingGame::germCount() const {
  int n = 0;
  for (int slot = 0; slot < kGermSlotCount; ++slot) n += tagged(kFirstGermTag + slot) != nullptr;
  return n;
}

bool FilingGame::overlayShown() const {
  return !overlays().empty();
}

void FilingGame::down(Vec2 p) {
  finger_ = p;
  host_->touchDown(p);
  frames(1);
}

void FilingGame::move(Vec2 p) {
  finger_ = p;
  host_->touchMove(p);
  frames(1);
}

void FilingGame::up(Vec2 p) {
  finger_ = p;
  host_->touchUp(p);
  frames(1);
}

Vec2 FilingGame::brushOver(Vec2 p, Node* brush) {
  return p + Vec2((0.5f - kBrushHead.x) * brush->contentSize().width, 0);
}

Vec2 FilingGame::gunOver(Vec2 p, Node* gun) {
  Size s = gun->contentSize();
  return p - kNozzleFromCorner + Vec2(s.width * 0.5f, s.height * 0.5f);
}

Vec2 FilingGame::lampOn(Vec2 filling, Node* lamp) {
  Size s = lamp->contentSize();
  Vec2 beamPoint = filling + Vec2(kBeamWidth * 0.5f, -kBeamHeight * 0.5f);
  return beamPoint - Vec2((kBeamPoint.x - 0.5f) * s.width, (kBeamPoint.y - 0.5f) * s.height);
}

// Every germ's slot scrubbed: the bristles go onto it and scrub to and fro (each move foams one
// spot under them) until it is gone.
void FilingGame::brushGermsAway() {
  Node* brush = tagged(kBrushTag);
  ASSERT_NE(brush, nullptr);
  down(at(kBrushTag));
  for (int slot = 0; slot < kGermSlotCount; ++slot) {
    if (!tagged(kFirstGermTag + slot)) continue;
    Vec2 over = brushOver(kGermSlots[slot], brush);
    for (int k = 0; k < 4; ++k) move(over + Vec2(k % 2 ? 1.0f : 0.0f, 0));
  }
  up(finger_);
  wait(2.5);
  ASSERT_NE(tagged(kGunTag), nullptr) << "the germs are not all gone";
}

// Every heap of foam under the water in turn, then one move more.
void FilingGame::washFoamAway() {
  Node* gun = tagged(kGunTag);
  ASSERT_NE(gun, nullptr);
  down(at(kGunTag));
  for (int round = 0; round < 3; ++round) {
    for (Node* foam : showing("YK_fill_bubbles.png"))
      if (foam->opacity() == 255 && foam->numberOfRunningActions() == 0)
        move(gunOver(foam->position(), gun));
  }
  move(finger_ + Vec2(1, 0));
  up(finger_);
  wait(2.2);
  ASSERT_NE(tagged(kPipeTag), nullptr) << "the washing did not end";
}

// The pipe's tip into the pool; returns when the mouth has opened again and the drill is there.
void FilingGame::suckWaterUp() {
  Node* pipe = tagged(kPipeTag);
  ASSERT_NE(pipe, nullptr);
  Size s = pipe->contentSize();
  down(kPipeHome + Vec2(0, 12));
  Vec2 tipFromFinger((kPipeTip.x - kPipeAnchor.x) * s.width,
                     (kPipeTip.y - kPipeAnchor.y) * s.height);
  move(Vec2(kCentreX, kPoolY) - tipFromFinger);
  up(finger_);
  wait(6.2);
  ASSERT_NE(tagged(kDrillTag), nullptr) << "no drill after the suction";
}

// The bit from below the mouth onto the cavity, resting there; returns when the filler is there.
void FilingGame::drillCavity() {
  Vec2 cavity = at(kCavityTag);
  down(kDrillHome);
  move(bitOn({cavity.x, 40}));
  move(bitOn(cavity));
  wait(2.1);
  up(finger_);
  wait(1.6);
  ASSERT_NE(tagged(kTubeTag), nullptr) << "the cavity was not drilled";
}

void FilingGame::attachFiller() {
  down(kFillerHome);
  up(kFillerHome);
  ASSERT_EQ(imageOf(kTubeTag), "YK_fill_filler1.1.png");
}

// The thumb on the plunger, pushing level to the left; returns when the lamp is there.
void FilingGame::pressFillingIn() {
  Rect r = tagged(kPlungerTag)->boundingBox();
  down({r.minX() + kThumbRestLeft + 40, r.minY() + 38});
  for (int k = 0; k < 12; ++k) move(finger_ - Vec2(4, 0));
  up(finger_);
  wait(1.5);
  ASSERT_NE(tagged(kLampTag), nullptr) << "the filling was not pressed in";
}

int FilingGame::effectStops(size_t since) {
  int n = 0;
  const auto& events = log();
  for (size_t i = since; i < events.size(); ++i)
    n += events[i]["kind"] == "effect" && events[i]["op"] == "stop";
  return n;
}
