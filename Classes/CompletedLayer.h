// SPDX-License-Identifier: MIT
#pragma once

#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Layer.h"

// The well-done overlay: a warm glow, two turning ray wheels and the dinosaur spinning in.
class CompletedLayer : public rex::Layer {
 public:
  static constexpr const char* kSheet = "encourage.plist";
  static constexpr const char* kSound = "mp3/sound_completed.mp3";

  static rex::RefPtr<CompletedLayer> create();
  // Returns a new overlay layer (not a scene): the games add it on top of themselves.
  static rex::RefPtr<CompletedLayer> scene() { return create(); }

  bool init() { return true; }
  void onEnter() override;
  void onExit() override;
  const char* className() const override { return "CompletedLayer"; }

 private:
  void addGlow(rex::Vec2 centre);
  void addRays(rex::Vec2 centre, float scale, float degreesPerSecond);
  void addDinosaur(rex::Vec2 centre);
};
