// SPDX-License-Identifier: MIT
#pragma once

#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Layer.h"

// The pair of door leaves that covers a department screen as it appears and slides apart,
// removing itself once the leaves are out of sight.
class DoorLayer : public rex::Layer {
 public:
  static rex::RefPtr<DoorLayer> create();

  bool init();
  void onExit() override;
  const char* className() const override { return "DoorLayer"; }

  void playMusic();
  void remove();

 private:
  rex::Size visibleSize_;
  rex::Vec2 visibleOrigin_;
};
