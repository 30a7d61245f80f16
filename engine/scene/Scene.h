// SPDX-License-Identifier: MIT
#pragma once

#include "scene/Node.h"

namespace rex {

// The root of a screen; the director runs one at a time. It covers the design area.
class Scene : public Node {
 public:
  static RefPtr<Scene> create();
  Scene();
  const char* className() const override { return "Scene"; }
};

}  // namespace rex
