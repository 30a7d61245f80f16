// SPDX-License-Identifier: MIT
#include "scene/LayerColor.h"

#include "core/Director.h"
#include "render/DrawList.h"

namespace rex {

// Draws a layer as one flat rectangle, its colour split between the node's colour and its opacity,
// which holds the alpha.
RefPtr<LayerColor> LayerColor::create(Color4B color) {
  Size design = Director::instance().winSize();
  return create(color, design.width, design.height);
}

RefPtr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
  auto layer = makeRef<LayerColor>();
  layer->setColor({color.r, color.g, color.b});
  layer->setOpacity(color.a);
  layer->setContentSize({width, height});
  return layer;
}

LayerColor::LayerColor() {
  // Without this, Node::visit() would fade the children by the layer's alpha too.
  setCascadeOpacityEnabled(false);
}

Color4B LayerColor::color4() const {
  return {color().r, color().g, color().b, opacity()};
}

void LayerColor::draw(DrawList& list, const AffineTransform& nodeToWorld, uint8_t opacity) {
  // Already scaled by the parent's opacity, unlike color4(): 128 under 128 arrives as 64.
  if (opacity == 0) return;
  Size s = contentSize();
  Color3B c = color();
  auto vertex = [&](float x, float y) {
    Vec2 p = nodeToWorld.apply({x, y});
    return Vertex{p.x, p.y, 0, 0, c.r, c.g, c.b, opacity};
  };
  // Corners go bottom-left, bottom-right, top-left, top-right; there is no texture, so the texture
  // coordinates above are 0.
  list.addQuad(nullptr,
               {vertex(0, 0), vertex(s.width, 0), vertex(0, s.height), vertex(s.width, s.height)});
}

}  // namespace rex
