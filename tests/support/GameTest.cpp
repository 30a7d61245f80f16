// SPDX-License-Identifier: MIT
#include "GameTest.h"

#include "YK_MainLayer.h"
#include "headless/StraightToGame.h"
#include "scene/Node.h"

namespace gametest {

void GameTest::boot(const GameEntry& game, const Boot& options) {
  host_.reset();
  trail_.clear();
  rex::HeadlessOptions host;
  host.resourceRoots = options.firstRoots;
  host.resourceRoots.push_back(REX_RESOURCE_DIR);
  host.seed = options.seed;
  host.frameWidth = options.frameWidth;
  host.frameHeight = options.frameHeight;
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
    while (finger.distance(to) > 0.5f && !done()) {
      rex::Vec2 step = to - finger;
      float d = step.length();
      finger = d <= kStep ? to : finger + step * (kStep / d);
      move(finger);
    }
  }
  return finger;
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
  auto* department = dynamic_cast<YK_MainLayer*>(host_->runningLayer());
  return department ? department->entryReason() : -1;
}

}  // namespace gametest
