// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "MiniGameLayer.h"
#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Scene.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// The fracture treatment: one of five bones is broken. The child slides the x-ray viewer over
// the dinosaur until a blinking sign beeps over the break, taps the spot to see the two pieces,
// pushes the loose piece back into line, and the bone heals under a bandage.
class OrthopedicLayer : public MiniGame<OrthopedicLayer> {
 public:
  static constexpr int kViewerTag = 11;
  static constexpr int kLoosePieceTag = 13;
  static constexpr int kFixedPieceTag = 14;
  static constexpr int kHealedTag = 15;

  void onEnter() override;
  void onExit() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;
  void goBack(rex::RefPtr<rex::BoxedInt> reason) override;

  // The scan hum, restarted every 2 s while the viewer is in use.
  void playXRaySound();
  // The beep, every 0.5 s while the viewer covers the break.
  void playMarkSound();
  // The pieces give way to the whole bone.
  void showCompleted();
  // The viewer, its window and the healed bone fade away.
  void xRaydisappear();
  // The bandage goes on; the game completes 0.8 s later.
  void Bandages();

 private:
  bool tapsTheBreak(rex::Vec2 p) const;
  void confirmFracture();
  void grabViewer(rex::Vec2 p);
  void moveViewer(rex::Vec2 p);
  void showSkeleton(const char* imageFormat);
  void markBreak(bool covered);
  void setBone();

  rex::Node* dragNode_ = nullptr;  // the viewer or the loose piece while a touch drags it
  std::vector<rex::Vec2> limbPoints_;
  rex::Sprite* dinosaur_ = nullptr;
  rex::Sprite* xRay_ = nullptr;
  rex::Sprite* xRayCover_ = nullptr;
  rex::Sprite* sign_ = nullptr;  // none once the fracture is found
  rex::Sprite* skeletonWindow_ = nullptr;
  int brokenIndex_ = 0;
  bool found_ = false;
  rex::Vec2 scanCentre_;
  bool markShown_ = false;  // the viewer has covered the break once: the spot stays tappable
  unsigned scanSoundId_ = 0;
  unsigned markSoundId_ = 0;
};
