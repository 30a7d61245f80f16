// SPDX-License-Identifier: MIT
#include "Road.h"

#include <gtest/gtest.h>

#include "GameManager.h"
#include "GameRegistry.h"
#include "headless/HeadlessHost.h"
#include "monkey/Stage.h"
#include "scene/Node.h"

namespace robustness {

namespace {
// 600 frames, the limit for each wait below.
constexpr int kScreenFrames = 10 * 60;  // the splash, a door's zoom and a fade all fit in this
constexpr int kFirstButtonTag = 102;    // the department's game buttons (see YK_MainLayer)

rex::Vec2 centre(const rex::Rect& r) {
  return {r.midX(), r.midY()};
}
}  // namespace

// The host is held by reference and must outlive the road. A frame function given by a test has to
// advance the host itself, since the waits here do nothing else to move the game on.
Road::Road(rex::HeadlessHost& host, std::function<void()> frame)
    : host_(host), frame_(frame ? std::move(frame) : [&host] { host.frames(1); }) {}

void Road::frames(int n) {
  for (int i = 0; i < n; ++i) {
    frame_();
    // Counted before the events are read, so what happens in the first frame is stamped 1.
    ++frames_;
    readEvents();
  }
}

void Road::tap(rex::Vec2 p) {
  // Press and release fall in separate frames, so the game runs a frame with the finger down; a
  // tap therefore costs two frames.
  host_.touchDown(p);
  frames(1);
  host_.touchUp(p);
  frames(1);
}

void Road::readEvents() {
  for (const nlohmann::json& e : host_.events()) {
    const std::string kind = e.value("kind", "");
    const std::string op = e.value("op", "");
    if (kind == "scene")
      marks_.push_back({frames_, "scene " + e["to"].get<std::string>()});
    else if (kind == "effect" && op == "play")
      marks_.push_back({frames_, "effect " + e["path"].get<std::string>()});
    else if (kind == "music" && (op == "play" || op == "stop"))
      marks_.push_back({frames_, "music " + op + " " + e["path"].dump()});
  }
}

bool Road::waitFor(const std::string& screen, int limitFrames) {
  for (int i = 0; i < limitFrames; ++i) {
    // Checked before a frame is run, so a screen that is already up costs none. The layer's class
    // alone is not enough: the transition has to be over too.
    if (!host_.isTransitioning() && host_.runningLayerClass() == screen) return true;
    frames(1);
  }
  ADD_FAILURE() << screen << " did not come up; the screen is " << host_.runningLayerClass();
  return false;
}

bool Road::tapImage(const std::string& image) {
  // The found target points into this list, so the list must live until the tap is done.
  const auto all = rex::monkey::targets();
  const rex::monkey::Target* t = rex::monkey::findImage(all, image);
  if (!t) {
    ADD_FAILURE() << image << " is not on " << host_.runningLayerClass();
    return false;
  }
  tap(centre(t->box));
  return true;
}

bool Road::toTitle() {
  return waitFor("HelloWorld", kScreenFrames);
}

bool Road::toCorridor() {
  return tapImage("beginButton.png") && waitFor("SecondScene", kScreenFrames);
}

bool Road::toDepartment(int d) {
  // Door 3 is found by the picture RoomChoose_room3.png. The steps stop at the first that fails,
  // so a test reports the step where the walk broke off.
  return tapImage("RoomChoose_room" + std::to_string(d) + ".png") &&
         waitFor("YK_MainLayer", kScreenFrames) && untilButtons();
}

bool Road::untilButtons() {
  // They rise a few seconds after the screen.
  for (int i = 0; i < kScreenFrames; ++i) {
    rex::Node* first = host_.findByTagPath({kFirstButtonTag});
    // A button with running actions may still be moving, and toGame taps where the button is at
    // that moment. The first button stands for the whole row.
    if (first && first->numberOfRunningActions() == 0) return true;
    frames(1);
  }
  ADD_FAILURE() << "department " << GameManager::shareGameManger()->gameIndex()
                << " shows no game buttons";
  return false;
}

bool Road::toGame(int i) {
  rex::Node* button = host_.findByTagPath({kFirstButtonTag + i});
  if (!button) {
    ADD_FAILURE() << "no button for game " << i + 1;
    return false;
  }
  // The button's tag counts from 0 and the registry from 1: i = 2 taps tag 104 and waits for the
  // class of game 3. The department comes from the game's own state, and the game must be in the
  // registry, as those from builtGames are.
  tap(centre(rex::monkey::worldBox(*button)));
  const int department = GameManager::shareGameManger()->gameIndex();
  return waitFor(GameRegistry::find(department, i + 1)->className, kScreenFrames);
}

bool Road::toParentArea() {
  if (!tapImage("parentButton.png")) return false;
  frames(1);
  // An answer of 0 means that no question was found. Otherwise its digits are tapped from the
  // left, 42 as 4 and then 2, with the targets read afresh for each key because every tap runs
  // frames.
  const int answer = rex::monkey::gateAnswer(rex::monkey::targets());
  if (!answer) {
    ADD_FAILURE() << "the parent button showed no question";
    return false;
  }
  for (char digit : std::to_string(answer)) {
    auto key = rex::monkey::gateKey(rex::monkey::targets(), digit);
    if (!key) {
      ADD_FAILURE() << "no key " << digit;
      return false;
    }
    tap(*key);
  }
  return waitFor("ParentScene", kScreenFrames);
}

bool Road::backTo(const std::string& screen) {
  host_.back();
  // The key gets one frame to take effect before the wait first looks at the screen.
  frames(1);
  return waitFor(screen, kScreenFrames);
}

std::vector<int> Road::departmentsWithGames() {
  std::vector<int> out;
  for (int d = 1; d <= GameRegistry::kDepartmentCount; ++d)
    if (GameRegistry::hasBuiltGame(d)) out.push_back(d);
  return out;
}

std::vector<int> Road::builtGames(int department) {
  std::vector<int> out;
  for (int g = 1; g <= GameRegistry::gameCount(department); ++g) {
    const GameEntry* e = GameRegistry::find(department, g);
    // Shifted to the 0-based index that toGame takes; games that are not built leave gaps, so the
    // indices need not be consecutive.
    if (e && e->built()) out.push_back(g - 1);
  }
  return out;
}

}  // namespace robustness
