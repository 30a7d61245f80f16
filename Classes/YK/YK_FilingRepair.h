// SPDX-License-Identifier: MIT
#pragma once

#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Sprite.h"

class YK_FilingLayer;

// The second half of the cavity filling, on its layer: the drill (drill the cavity; touch the
// tongue and the dinosaur bites), the filler (attach it to the drilled cavity, push its plunger
// in with level moves to the left) and the curing lamp (shine it on the filling). A tool has
// rested on its target long enough once the clock's whole seconds have gone on by two.
class YK_FilingRepair {
 public:
  explicit YK_FilingRepair(YK_FilingLayer& layer) : layer_(layer) {}

  // Timed steps.
  void showDrill();
  void drillAction();
  void playDrillSound();
  // Every frame while a tool rests on its target.
  void Timing();
  void showFiller();
  void showLaser();
  void playLaserSound();

  // Touches of the last three instruments, after the layer's own steps (pupils, back button,
  // the grabbed instrument following the finger). Points in layer coordinates.
  void touchBegan(rex::Vec2 p);
  void touchMoved(rex::Vec2 finger, rex::Vec2 delta);
  void touchEnded();
  // The dinosaur bit the drill: it falls silent and still; the layer puts it back.
  void drillBitten();
  // Leaving the stage: lets go of the sprites kept for later.
  void release();

 private:
  void drill(rex::Vec2 finger);
  void stopSpin();
  void attachFiller(rex::Vec2 p);
  void pushPlunger(float dx);
  void cure();
  void startTiming(rex::Node* target);
  void stopTiming(rex::Node* target);
  void drilled();
  void cured();

  YK_FilingLayer& layer_;
  rex::Vec2 fillerHome_;
  bool plungerGrabbed_ = false;
  rex::RefPtr<rex::Sprite> drillSpin_;
  rex::RefPtr<rex::Sprite> lampLight_;
  unsigned drillMoveSound_ = 0, drillToothSound_ = 0, lampSound_ = 0;
  double begin_ = 0;  // time of day, seconds, when the current contact started
};
