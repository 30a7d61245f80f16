// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "PhysicsGameLayer.h"

namespace rex {
class Node;
class Touch;
}  // namespace rex

// The injection: a blinking mark on Rex's tummy. The child rubs it clean with a cotton ball (a
// body that falls and is dragged), carries the syringe up onto its ghost at the mark, where the
// needle goes in, and pushes the plunger to the left until the medicine is given; then drags a
// bandage (another body) onto the mark, where it snaps on and the game completes.
//
// Once taken, the plunger stays in hand after the finger lifts: a later drag anywhere goes on
// carrying or pushing it.
class JZ_InjectLayer : public MiniGame<JZ_InjectLayer, PhysicsGameLayer> {
 public:
  static constexpr int kCottonTag = 0;
  static constexpr int kMarkTag = 1;
  static constexpr int kPlungerTag = 2;
  static constexpr int kBarrelTag = 3;
  static constexpr int kDropsTag = 6;
  static constexpr int kSyringeOutlineTag = 7;
  static constexpr int kBandageOutlineTag = 8;
  static constexpr int kWetPatchTag = 9;
  static constexpr const char* kShapeFile = "JZ_clean_shapes_hd.plist";
  static constexpr int kRubs = 60;  // strokes over the mark to clean it

  enum Phase { kDisinfect = 0, kInject = 1, kDress = 2 };

  void onEnter() override;
  // Leaving in the middle of a push cuts its squeeze short.
  void onExit() override;
  // Keeps where the finger was at its previous event: a push is measured from there.
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;

  void showMusic();
  // Step changes: the cotton ball goes once the mark is clean, the syringe comes, and once the
  // dose is given the bandage, each with its outline over the mark.
  void deleteCottonBall();
  void showInjection();
  void showInjectionShadow();
  void showBound();
  void showBoundShadow();

 private:
  void touchBegan(rex::Vec2 p) override;
  void touchMoved(rex::Vec2 p) override;
  void touchEnded(rex::Vec2 p) override;
  void stepped(float dt) override;

  void rub();
  void carrySyringe(rex::Vec2 p);
  void dockSyringe();
  void pushPlunger(float dx);
  void stopInjectionSound();
  void dockBandage(b2Body* body, rex::Node* bandage);
  void blinkMark();

  int phase_ = kDisinfect;
  int rubCount_ = kRubs;
  bool syringeDocked_ = false;
  rex::Node* heldPart_ = nullptr;  // the plunger, once taken
  rex::Vec2 previousTouch_;        // the moving finger's previous point
  unsigned injectionSoundId_ = 0;
  bool soundArmed_ = true;  // the next push to the left starts the injection sound
};
