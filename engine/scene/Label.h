// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "scene/Sprite.h"

namespace rex {

// A line (or lines, split at '\n') of UTF-8 text in a TrueType font, rasterised into a texture of
// its own; lines are centred on each other. White glyphs, so setColor tints them. Anchored at its
// centre; the content size is the text's box.
class Label : public Sprite {
 public:
  static constexpr const char* kDefaultFont = "fonts/DejaVuSans-Bold.ttf";

  // fontName: a resource name (or an absolute path); size: the font's em size in points.
  // Null (and one log line) when the font cannot be read.
  static RefPtr<Label> create(const std::string& text, const std::string& fontName = kDefaultFont,
                              float size = 24);
  static RefPtr<Label> create(const std::string& text, float size) {
    return create(text, kDefaultFont, size);
  }
  Label() = default;

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  const std::string& fontName() const { return font_; }
  float fontSize() const { return size_; }

  const char* className() const override { return "Label"; }
  std::string imageName() const override { return {}; }
  std::string text() const override { return text_; }

 private:
  bool render();

  std::string text_;
  std::string font_;
  float size_ = 24;
};

}  // namespace rex
