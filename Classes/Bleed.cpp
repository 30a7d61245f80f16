// SPDX-License-Identifier: MIT
#include "Bleed.h"

#include "scene/Sprite.h"

using rex::Size;
using rex::Sprite;

namespace {
// Hangs margin pictures on a parent as children with a negative z, which puts them behind it. A
// picture that cannot be loaded adds nothing.
constexpr int kBehindParent = -1;
}

void Bleed::addBehind(rex::Node& picture, const std::string& image) {
  auto bleed = Sprite::create(image);
  if (!bleed) return;
  const Size size = picture.contentSize();
  bleed->setPosition(size.width * 0.5f, size.height * 0.5f);
  picture.addChild(bleed, kBehindParent);
}

void Bleed::addBeside(rex::Node& picture, const std::string& image, Side side) {
  auto bleed = Sprite::create(image);
  if (!bleed) return;
  const Size size = picture.contentSize();
  const float half = bleed->contentSize().width * 0.5f;
  // For a parent 1136 wide and a bleed 200 wide, the centre goes to -100 or 1236.
  bleed->setPosition(side == Side::Left ? -half : size.width + half, size.height * 0.5f);
  picture.addChild(bleed, kBehindParent);
}
