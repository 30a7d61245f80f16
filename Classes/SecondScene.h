// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "HeldBackKey.h"
#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// The corridor of the eight department doors. A touched door zooms the corridor into itself,
// the door leaves slide shut, and the department's screen follows under opening leaves.
class SecondScene : public rex::Layer {
 public:
  static constexpr const char* kMusic = "mp3/choose_sound.mp3";
  static constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
  static constexpr const char* kDoorSound = "mp3/sound_door.mp3";
  static constexpr const char* kLeftLeafImage = "RoomChoose_door1.png";
  static constexpr const char* kRightLeafImage = "RoomChoose_door2.png";
  static constexpr const char* kLeftLeafSideImage = "RoomChoose_door1_side.png";
  static constexpr const char* kRightLeafSideImage = "RoomChoose_door2_side.png";
  static constexpr const char* kCorridorBleedImage = "RoomChoose_bleed1.png";
  static constexpr const char* kOverlayBleedImage = "RoomChoose_bleed2.png";
  static constexpr int kCorridorTag = 100;
  static constexpr int kOverlayTag = 101;
  static constexpr int kBackTag = 99;
  static constexpr int kFirstRoomTag = 103;  // room n has tag 102 + n
  static constexpr int kRoomCount = 8;

  static rex::RefPtr<SecondScene> create();
  static rex::RefPtr<rex::Scene> scene();
  // A door leaf (left or right) with the wall beside it, for the closing and the opening doors;
  // null when the leaf's picture is missing.
  static rex::RefPtr<rex::Sprite> makeLeaf(bool left);

  bool init();
  void onEnter() override;
  void onExit() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onEnterTransitionDidFinish() override;
  void keyBackClicked() override;
  const char* className() const override { return "SecondScene"; }

  void goBack();
  void closeDoor();
  void goToGame();

 private:
  void addRooms(rex::Node* overlay);
  // The room whose picture holds the touch (1..8), or 0 between the rooms.
  int roomAt(rex::Vec2 touch) const;
  void zoomInto(int room);

  rex::Size visibleSize_;
  rex::Vec2 visibleOrigin_;
  // Set by the first scene change; the back key, the back button and the door's timer may all
  // ask for one, and only the first is carried out.
  bool leaving_ = false;
  HeldBackKey back_;  // a press while this screen fades in
};
