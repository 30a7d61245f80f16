// SPDX-License-Identifier: MIT
#include <string>

#include "GameManager.h"
#include "ShellTest.h"
#include "scene/Node.h"

using namespace rex;
using nlohmann::json;

namespace {

// Taps the corridor's doors, the gaps between them and the ways back, then checks the nodes and
// the logged events. The tests boot, reach the screen they need, take a mark, act, let time pass
// and read the events since that mark, so what booting logged is not counted. A chosen door gives
// way to its department about 3.5 s after the tap, and the waits are placed on either side of that
// moment.
constexpr int kCorridor = 100, kOverlay = 101, kBack = 99;

// The room counts from 1 and serves both as the door's tag offset under the overlay, so room 5 has
// tag 102 + 5 = 107, and as the game index the tap must set.
struct DoorCase {
  int room;
  const char* code;  // the department behind the door
  Vec2 zoom;         // the point the corridor zooms into
  Vec2 overlayAt;    // where the overlay stands for the zoom
  Vec2 corridorTo;   // where the corridor drifts to
};

// Left doors: the overlay 130 to the right of the zoom point, the corridor drifting left; middle
// doors: the overlay on it, the corridor right; right doors: the overlay left, the corridor right.
const DoorCase kDoors[] = {
    {1, "YK", {20, 500}, {150, 500}, {-110, 500}},
    {2, "NEK", {550, 500}, {550, 500}, {680, 500}},
    {3, "GK", {1070, 500}, {940, 500}, {1200, 500}},
    {4, "BF", {20, 280}, {150, 280}, {-110, 280}},
    {5, "JZ", {550, 280}, {550, 280}, {680, 280}},
    {6, "YK2", {1070, 280}, {940, 280}, {1200, 280}},
    {7, "NK", {20, 60}, {150, 60}, {-110, 60}},
    {8, "TJ", {1070, 60}, {940, 60}, {1200, 60}},
};

// Both axes are checked even when the first is off. A failure is reported at these lines, not at
// the caller's, so `what` has to tell which node was meant.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

class Corridor : public ShellTest {};

// The waits add up from the tap: 1.5 s for the finished zoom, 3.35 s for shut leaves still in the
// corridor, 3.65 s for the department. Changing one shifts the checks after it.
TEST_F(Corridor, EachDoorZoomsByItsColumnShutsTheLeavesAndOpensItsDepartment) {
  for (const DoorCase& door : kDoors) {
    SCOPED_TRACE("room " + std::to_string(door.room));
    boot();
    toCorridor();
    const size_t start = mark();
    tap(byTags({kOverlay, 102 + door.room}));
    wait(1.5);

    Node* overlay = byTags({kOverlay});
    Node* corridor = byTags({kCorridor});
    // Anchors are fractions of the 1136 x 640 design area: door 1's zoom point (20, 500) gives
    // about (0.018, 0.781). Both nodes share the anchor but drift and scale differently.
    expectNear(overlay->anchorPoint(), {door.zoom.x / 1136, door.zoom.y / 640}, "overlay anchor");
    expectNear(corridor->anchorPoint(), overlay->anchorPoint(), "corridor anchor");
    expectNear(overlay->position(), door.overlayAt, "overlay");
    expectNear(corridor->position(), door.corridorTo, "corridor");
    EXPECT_FLOAT_EQ(overlay->scale(), 3.5f);
    EXPECT_FLOAT_EQ(corridor->scale(), 3.0f);
    EXPECT_EQ(GameManager::shareGameManger()->gameIndex(), door.room);

    // The leaves meet in the middle, the right one 3 points over the left, before 3.5 s.
    wait(1.85);
    ASSERT_EQ(running(), "SecondScene");
    expectNear(byImage("RoomChoose_door1.png")->position(), {1136 * 0.5f - 300, 320}, "left leaf");
    expectNear(byImage("RoomChoose_door2.png")->position(), {1136 * 0.5f + 297, 320}, "right leaf");
    EXPECT_EQ(effectsSince(start, "mp3/sound_door.mp3"), 1);

    wait(0.3);
    ASSERT_EQ(running(), "YK_MainLayer");
    const auto scenes = since(start, "scene");
    ASSERT_EQ(scenes.size(), 1u);
    // The change is a plain cut, made while the shut leaves cover the screen.
    EXPECT_TRUE(scenes[0]["transition"].is_null());
    EXPECT_EQ(since(start, "music").back()["op"], "stop");
    const auto keys = since(start, "userdefault");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0]["key"], "blackGround");
    EXPECT_EQ(keys[0]["value"], "false");
    EXPECT_NE(byImage(std::string("Se_") + door.code + "_bg.png"), nullptr);
  }
}

TEST_F(Corridor, EnteringRestartsTheCorridorMusic) {
  boot();
  toTitle();
  const size_t start = mark();
  toCorridor();
  const auto music = since(start, "music");
  // Guards the index below: with fewer than two events, the unsigned size() - 2 would wrap round.
  ASSERT_GE(music.size(), 2u);
  EXPECT_EQ(music[music.size() - 2]["op"], "stop");
  EXPECT_EQ(music.back()["op"], "play");
  EXPECT_EQ(music.back()["path"], "mp3/choose_sound.mp3");
  EXPECT_EQ(music.back()["loop"], true);
}

TEST_F(Corridor, ATouchBetweenTheRoomsLeavesTouchOn) {
  boot();
  toCorridor();
  const size_t start = mark();
  // Between doors 1 and 2, and between doors 1 and 4.
  for (Vec2 gap : {Vec2(412, 440), Vec2(271, 365)}) tap(gap);
  wait(2);
  EXPECT_EQ(byTags({kOverlay})->numberOfRunningActions(), 0);
  EXPECT_FLOAT_EQ(byTags({kOverlay})->scale(), 1.0f);
  EXPECT_TRUE(loggedSince(start, "kkk"));

  // No frame runs between this tap and the checks, so the door must take the touch at once. A gap
  // touch that had switched input off would show here.
  tap(byTags({kOverlay, 102 + 5}));
  EXPECT_EQ(byTags({kOverlay})->numberOfRunningActions(), 1);
  EXPECT_EQ(GameManager::shareGameManger()->gameIndex(), 5);
}

TEST_F(Corridor, ASecondTouchDuringTheZoomIsIgnored) {
  boot();
  toCorridor();
  const size_t start = mark();
  // Both points are taken before the first tap, because the zoom scales and moves the overlay and
  // the later touches are meant for where things stood at rest.
  Vec2 eighth = centre(worldBox(byTags({kOverlay, 102 + 8})));
  Vec2 back = centre(worldBox(byTags({kBack})));
  tap(byTags({kOverlay, 102 + 1}));
  wait(0.5);
  tap(eighth);
  wait(0.5);
  tap(back);
  wait(3);
  ASSERT_EQ(running(), "YK_MainLayer");
  EXPECT_EQ(GameManager::shareGameManger()->gameIndex(), 1);
  EXPECT_EQ(scenesSince(start), std::vector<std::string>{"YK_MainLayer"});
  // A back button that had taken the touch would have played its press sound.
  EXPECT_EQ(effectsSince(start, "mp3/pressbutton.mp3"), 0);
  EXPECT_NE(byImage("yake_01.png"), nullptr);
}

TEST_F(Corridor, BackButtonAndBackKeyLeadToTheTitleOnce) {
  struct Case {
    const char* name;
    bool button, key;
  };
  // With both, the key leaves at once and the button's pulse ends during the fade.
  for (const Case c : {Case{"button", true, false}, Case{"key", false, true},
                       Case{"button, then key", true, true}}) {
    SCOPED_TRACE(c.name);
    boot();
    toCorridor();
    const size_t start = mark();
    if (c.button) tap(byTags({kBack}));
    if (c.key) back();
    frames(1);
    // After one frame the key has already changed the scene, while the button alone has not: it
    // waits for its pulse to end.
    EXPECT_EQ(since(start, "scene").size(), c.key ? 1u : 0u);
    wait(1.5);
    const auto scenes = since(start, "scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["to"], "HelloWorld");
    EXPECT_EQ(scenes[0]["transition"], "CrossFade");
    EXPECT_DOUBLE_EQ(scenes[0]["duration"].get<double>(), 0.5);
    EXPECT_EQ(effectsSince(start, "mp3/pressbutton.mp3"), c.button ? 1 : 0);
    EXPECT_EQ(running(), "HelloWorld");
  }
}

}  // namespace
