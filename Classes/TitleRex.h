// SPDX-License-Identifier: MIT
#pragma once

namespace rex {
class Node;
class Sprite;
}  // namespace rex

// Rex beside the hospital door on the title screen, alive but calm: he breathes slowly, his
// feet still, blinks now and then and waves the children in with a slow swing of his arm. He is
// drawn in pictures of his own (himself, the same with his eyes closed, the waving arm) placed
// on the background picture, so he stays by its door whatever the screen's shape. His idle life
// runs on actions alone: it draws no randomness, takes no touches and plays no sound.
class TitleRex {
 public:
  // Tags of their own on the title (the gate's labels are found by tag anywhere in it).
  static constexpr int kTag = 910;     // on the background
  static constexpr int kArmTag = 911;  // on Rex
  static constexpr const char* kImage = "title_rex.png";
  static constexpr const char* kBlinkImage = "title_rex_blink.png";
  static constexpr const char* kArmImage = "title_rex_arm.png";
  static constexpr float kBreathSeconds = 3.6f;  // in and out again

  // Adds Rex to the title background; nothing when his picture is missing.
  static rex::Sprite* addTo(rex::Node* background);

 private:
  static void breathe(rex::Sprite* rex);
  static void wave(rex::Sprite* arm);
  static void blink(rex::Sprite* rex);
};
