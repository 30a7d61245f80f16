// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace rex {
class Node;
}

// One thing on the screen, as a child sees it: what it shows and where.
struct Thing {
  std::string className;  // the game's class for its layers, the engine's type otherwise
  std::string image;      // image file or sprite-frame name; empty if none
  std::string text;
  rex::Rect box;          // in screen (world) points
  bool visible = true;    // it and everything it sits on are shown
  uint8_t opacity = 255;  // as drawn, with what it sits on
  int actions = 0;        // running actions: it is still moving, fading or turning
  float rotation = 0;     // its own turn as drawn, degrees clockwise (a crooked tooth leans)

  rex::Vec2 centre() const { return {box.midX(), box.midY()}; }
  bool seen() const { return visible && opacity > 0; }
  // Shown fully and at rest.
  bool settled() const { return visible && opacity == 255 && actions == 0; }
};

// What the screen shows at one moment: every node of the running scene, in draw order (later
// ones are drawn over earlier ones), read through the engine's node API and never changed.
// The hint hand is not part of the game: nodes of class kHintClass, and what they hold, are
// left out.
class Sight {
 public:
  static constexpr const char* kHintClass = "HintHand";

  static Sight ofRunningScene();
  // What the node and everything on it show, as if it were the whole screen.
  static Sight of(const rex::Node& root);

  // The class of the running scene's first layer ("HelloWorld", "TJ_HeightLayer", ...).
  const std::string& screen() const { return screen_; }
  bool transitioning() const { return transitioning_; }
  // The screen has settled on this class (no transition running).
  bool showing(const std::string& screenClass) const {
    return !transitioning_ && screen_ == screenClass;
  }

  const std::vector<Thing>& things() const { return things_; }
  // Seen things that match, in draw order (copies: a sight is a moment, often a temporary).
  std::vector<Thing> all(const std::function<bool(const Thing&)>& match) const;
  std::vector<Thing> all(const std::string& image) const;
  // The topmost seen thing that shows the image, if any.
  std::optional<Thing> find(const std::string& image) const;
  // Whether a seen node of that class is on the screen.
  bool hasClass(const std::string& className) const;

 private:
  void add(const rex::Node& node, bool visible, float opacity);

  std::string screen_;
  bool transitioning_ = false;
  std::vector<Thing> things_;
};
