// SPDX-License-Identifier: MIT
#include "monkey/Steering.h"

#include <algorithm>
#include <cstdint>

#include "GameManager.h"
#include "GameRegistry.h"
#include "headless/HeadlessHost.h"
#include "monkey/Dice.h"
#include "monkey/Hand.h"
#include "monkey/Stage.h"
#include "scene/Node.h"

namespace rex::monkey {

namespace {
// The department screen numbers its game buttons from this tag (see YK_MainLayer).
constexpr int kFirstButtonTag = 102;
// A mini-game must be gone this long after the back key (its cross-fade takes half a second;
// a completed game may first finish its 2.5 s overlay).
constexpr int kLeaveFrames = 4 * 60;
// The department's buttons rise 3.5 s after it opens from the corridor.
constexpr int kButtonsWaitFrames = 5 * 60;
// From a touched door to the department: the zoom and the shutting leaves take 3.5 s.
constexpr int kDoorFrames = 5 * 60;

Vec2 centre(const Rect& r) {
  return {r.midX(), r.midY()};
}

// The choices that lead to the games played least so far (`played`: events on each choice's game).
template <class T>
std::vector<T> leastPlayed(const std::vector<T>& all, const std::vector<int64_t>& played) {
  std::vector<T> out;
  for (size_t i = 0; i < all.size(); ++i)
    if (played[i] == *std::min_element(played.begin(), played.end())) out.push_back(all[i]);
  return out;
}
}  // namespace

Steering::Steering(HeadlessHost& host, Hand& hand, Dice& dice)
    : host_(host), hand_(hand), dice_(dice) {
  for (const GameEntry* e : GameRegistry::built()) {
    builtGames_.insert(e->className);
    if (departmentsWithGames_.empty() || departmentsWithGames_.back() != e->department)
      departmentsWithGames_.push_back(e->department);
  }
}

std::string Steering::leadOn(std::optional<std::string>& fault) {
  if (host_.isTransitioning()) return {};
  const std::string screen = host_.runningLayerClass();
  if (screen == "HelloWorld") return fromTitle();
  if (screen == "SecondScene") return fromCorridor();
  if (screen == "YK_MainLayer") return fromDepartment();
  if (isMiniGame(screen)) return fromGame(screen, fault);
  if (screen == "ParentScene" || dice_.chance(0.5)) {
    host_.back();
    host_.frames(1);
    return "back";
  }
  return {};
}

std::string Steering::fromTitle() {
  if (dice_.chance(0.2)) return toParentArea();
  const std::vector<Target> all = targets();
  const Target* begin = findImage(all, "beginButton.png");
  if (!begin) return {};
  hand_.tap(centre(begin->box), dice_.below(3));
  return "begin button";
}

std::string Steering::toParentArea() {
  const std::vector<Target> all = targets();
  const Target* parent = findImage(all, "parentButton.png");
  if (!parent) return {};
  hand_.tap(centre(parent->box), 0);
  host_.frames(1);
  return answerGate() ? "parent area" : "parent button";
}

// Reads the question on the screen and types its sum on the digit keys (digits the random
// input typed before make the answer wrong: the question then closes).
bool Steering::answerGate() {
  const int answer = gateAnswer(targets());
  if (!answer) return false;
  for (char digit : std::to_string(answer)) {
    // Looked up again for every key: the tap before may have closed the question.
    std::optional<Vec2> key = gateKey(targets(), digit);
    if (!key) return false;
    hand_.tap(*key, 0);
  }
  return true;
}

std::string Steering::fromCorridor() {
  const std::vector<Target> all = targets();
  std::vector<const Target*> doors;
  std::vector<int64_t> played;  // events on the department's least played game
  for (int d : departmentsWithGames_) {
    if (const Target* t = findImage(all, "RoomChoose_room" + std::to_string(d) + ".png")) {
      doors.push_back(t);
      int64_t least = INT64_MAX;
      for (const GameEntry* e : GameRegistry::built())
        if (e->department == d) least = std::min(least, playedOn(e->className));
      played.push_back(least);
    }
  }
  if (doors.empty()) return {};
  // Random doors would leave some of many built games hardly played in a run.
  hand_.tap(centre(dice_.pick(leastPlayed(doors, played))->box), dice_.below(3));
  // The corridor zooms into the door and the leaves shut: a child watches.
  for (int f = 0; f < kDoorFrames && host_.runningLayerClass() == "SecondScene"; ++f)
    host_.frames(1);
  return "door";
}

std::string Steering::fromDepartment() {
  const int department = GameManager::shareGameManger()->gameIndex();
  if (!GameRegistry::hasBuiltGame(department)) {
    host_.back();
    host_.frames(1);
    return "back";
  }
  // The buttons come up a few seconds after the screen: a child waits for them.
  std::vector<Node*> buttons;
  std::vector<int64_t> played;
  for (int f = 0; f < kButtonsWaitFrames && buttons.empty(); ++f) {
    for (int i = 0; i < GameRegistry::gameCount(department); ++i) {
      Node* button = host_.findByTagPath({kFirstButtonTag + i});
      const GameEntry* game = GameRegistry::find(department, i + 1);
      if (button && game && game->built() && button->numberOfRunningActions() == 0) {
        buttons.push_back(button);
        played.push_back(playedOn(game->className));
      }
    }
    if (buttons.empty()) host_.frames(1);
    if (host_.runningLayerClass() != "YK_MainLayer") return {};
  }
  if (buttons.empty()) return {};
  hand_.tap(centre(worldBox(*dice_.pick(leastPlayed(buttons, played)))), dice_.below(3));
  return "game button";
}

int64_t Steering::playedOn(const std::string& game) const {
  if (!eventsOn_) return 0;
  auto found = eventsOn_->find(game);
  return found == eventsOn_->end() ? 0 : found->second;
}

std::string Steering::fromGame(const std::string& game, std::optional<std::string>& fault) {
  host_.back();
  for (int i = 0; i < kLeaveFrames && host_.runningLayerClass() == game; ++i) host_.frames(1);
  if (host_.runningLayerClass() == game)
    fault =
        game + " is still running " + std::to_string(kLeaveFrames / 60) + " s after the back key";
  return "back";
}

}  // namespace rex::monkey
