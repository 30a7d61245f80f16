// SPDX-License-Identifier: MIT
#pragma once

#include "scene/Layer.h"

namespace rex {

// A layer filled with one colour. Its opacity is the colour's alpha and does not pass to its
// children.
class LayerColor : public Layer {
 public:
  // Covers the design area from (0, 0), and so all of the visible area, like any layer (a
  // child placed at design coordinates stays where it would be on a plain layer).
  static RefPtr<LayerColor> create(Color4B color);
  // A width x height rectangle (design points) from the layer's position.
  static RefPtr<LayerColor> create(Color4B color, float width, float height);
  LayerColor();

  const char* className() const override { return "LayerColor"; }
  Color4B color4() const;

 protected:
  void draw(DrawList& list, const AffineTransform& nodeToWorld, uint8_t opacity) override;
};

}  // namespace rex
