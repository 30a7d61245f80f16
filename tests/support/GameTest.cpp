// SPDX-License-Identifier: MIT
#include "GameTest.h"

#include <algorithm>

#include "YK_MainLayer.h"
#include "headless/StraightToGame.h"
#include "scene/Node.h"

namespace gametest {

void GameTest::boot(const GameEntry& game, const Boot& options) {
  host_.reset();
  // With the trail emptied, marks start from zero again; one taken before this boot no longer
  // fits.
  trail_.clear();
  rex::HeadlessOptions host;
  host.resourceRoots = options.firstRoots;
  host.resourceRoots.push_back(REX_RESOURCE_DIR);
  host.seed = options.seed;
  host.frameWidth = options.frameWidth;
  host.frameHeight = options.frameHeight;
  frame_ =
      rex::Size(static_cast<float>(options.frameWidth), static_cast<float>(options.frameHeight));
  // Only a reference to the entry is captured, so it must outlive the delegate made from it;
  // registry entries do, a temporary would not.
  host.delegate = [&game] { return std::make_unique<rex::StraightToGame>(game); };
  host_ = std::make_unique<rex::HeadlessHost>(host);
  frames(1);
  ASSERT_EQ(host_->runningLayerClass(), game.className);
}

void GameTest::down(rex::Vec2 p, int id) {
  host_->touchDown(p, id);
  frames(1);
}

void GameTest::move(rex::Vec2 p, int id) {
  host_->touchMove(p, id);
  frames(1);
}

void GameTest::up(rex::Vec2 p, int id) {
  host_->touchUp(p, id);
  frames(1);
}

rex::Vec2 GameTest::lead(rex::Vec2 from, const std::vector<rex::Vec2>& way,
                         const std::function<bool()>& done) {
  constexpr float kStep = 6;  // points a frame
  rex::Vec2 finger = from;
  down(finger);
  for (rex::Vec2 to : way) {
    // Once done() holds, this loop is skipped for every remaining point, so the finger stays put.
    while (finger.distance(to) > 0.5f && !done()) {
      rex::Vec2 step = to - finger;
      float d = step.length();
      // The last step lands on the point itself: 15 points are covered as 6, 6 and 3. A fixed step
      // would overshoot and swing back and forth.
      finger = d <= kStep ? to : finger + step * (kStep / d);
      move(finger);
    }
  }
  return finger;
}

void GameTest::fling(rex::Vec2 from, rex::Vec2 way) {
  constexpr float kFar = 2000;  // points: past the edge of any screen
  down(from);
  // The direction is scaled, not normalised, so it should be about one long: (1, 0) moves the
  // finger 40 points, then 2000.
  move(from + way * 40);
  move(from + way * kFar);
  up(from + way * kFar);
}

rex::Vec2 GameTest::measuredPull(const rex::Node* node, int apart) {
  constexpr double kFrame = 1.0 / 60;
  constexpr double kPointsPerMetre = 32;
  rex::Vec2 p0 = node->position();
  frames(apart);
  rex::Vec2 p1 = node->position();
  frames(apart);
  rex::Vec2 p2 = node->position();
  // With 6 frames between looks the time is 0.1 s, so a second difference of 3.2 points gives 3.2
  // / (0.01 * 32) = 10 m/s^2. Zero frames would divide by zero.
  return (p2 - p1 * 2 + p0) * float(1 / (apart * kFrame * apart * kFrame * kPointsPerMetre));
}

rex::Rect GameTest::visibleArea() const {
  // The whole design area, grown along one axis to the screen's shape, centred on it.
  constexpr float kW = 1136, kH = 640;
  // Only one side grows. At 1024x768 the width stays 1136 and the height becomes 852, starting at
  // y -106; at 2400x1080 the width becomes about 1422 and the height stays 640. Needs the frame
  // size that boot() stores.
  float w = std::max(kW, kH * frame_.width / frame_.height);
  float h = std::max(kH, kW * frame_.height / frame_.width);
  return rex::Rect((kW - w) / 2, (kH - h) / 2, w, h);
}

void GameTest::back() {
  host_->back();
  frames(1);
}

rex::Node* GameTest::tagged(int tag) const {
  return host_->findByTagPath({tag});
}

std::vector<rex::Node*> GameTest::overlays() const {
  return host_->findNodes(
      [](rex::Node& n) { return std::string(n.className()) == "CompletedLayer"; });
}

int GameTest::leaveReason() const {
  // The cast gives null for every other kind of layer, which becomes -1.
  auto* department = dynamic_cast<YK_MainLayer*>(host_->runningLayer());
  return department ? department->entryReason() : -1;
}

}  // namespace gametest
