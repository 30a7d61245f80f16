// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "MiniGameLayer.h"
#include "YK/YK_FilingPlaces.h"
#include "YK/YK_FilingRepair.h"
#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace rex {
class Touch;
}  // namespace rex

// The cavity filling, first game of the dentistry: the dinosaur opens wide and the child works
// through six instruments. Toothbrush (scrub every germ away; every scrubbed spot foams), water
// gun (wash the foam off), suction pipe (into the pool of water, then the mouth shuts for a
// while), then the drill, the filler and the curing lamp (YK_FilingRepair).
class YK_FilingLayer : public MiniGame<YK_FilingLayer> {
 public:
  YK_FilingLayer();
  void onEnter() override;
  void onExit() override;
  void onTouchesBegan(const std::vector<rex::Touch*>& touches) override;
  void onTouchesMoved(const std::vector<rex::Touch*>& touches) override;
  void onTouchesEnded(const std::vector<rex::Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<rex::Touch*>& touches) override;

  // Timed steps of the first three instruments.
  void virusMove();
  void playVirusSound();
  void killVirusCompleted();
  void showWaterGun();
  void waterRunAction();
  void playWaterGunSound();
  void waterGunCompleted();
  void showPipe();
  // The mouth shuts: after the suction for 4 s, after a bite on the drill for 2 s.
  void closeMouth();
  void openMouth();

 private:
  friend class YK_FilingRepair;
  using Phase = yk_filing::Phase;

  rex::Node* tagged(int tag) const { return getChildByTag(tag); }

  void addFace(bool open);
  void placePupils(const rex::Vec2 (&rests)[2]);
  void addGerms();
  void lookAt(rex::Vec2 p);
  void grab(rex::Vec2 p);
  void takeGun(rex::Node* gun);
  void scrub();
  void wash();
  void suck();
  void letGo();

  Phase phase_ = Phase::Brush;
  rex::Node* grabbed_ = nullptr;        // the instrument the finger drags: a child of this layer
  rex::Vec2 pupilRests_[2];             // left, right
  std::vector<rex::Vec2> scrubPoints_;  // spots that still foam when scrubbed
  std::vector<rex::RefPtr<rex::Sprite>> bubbles_;  // foam not yet washed away
  std::vector<int> slotOrder_;  // germ slots in random order; the first germCount_ carry germs
  int germCount_ = 0;
  int killedCount_ = 0;
  rex::Vec2 cavityAt_;
  rex::RefPtr<rex::Sprite> waterJet_;
  rex::RefPtr<rex::Sprite> tear_;
  unsigned waterSound_ = 0;
  bool washingOpen_ = true;  // the washing finishes once
  bool mouthOpen_ = true;
  YK_FilingRepair repair_;
};
