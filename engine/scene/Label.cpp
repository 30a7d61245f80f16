// SPDX-License-Identifier: MIT
#include "scene/Label.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "io/FileUtils.h"

namespace rex {

namespace {

// Rasterises UTF-8 text into a white texture whose alpha holds the glyph shapes. loadFont() checks
// a font file and keeps it for later labels, decodeLines() turns the text into code points by
// line, and Label::render() measures the lines, draws each glyph into a coverage buffer and makes
// the result the sprite's texture. create() and setString() store their values first, since
// render() reads them from the members.
struct Font {
  std::string data;  // stb_truetype reads the file in place
  // Points into data once initialised, so data must not change or move after that.
  stbtt_fontinfo info{};
};

// stb_truetype trusts the offsets a font gives: a font cut short (a full disk, a broken copy)
// would have it read past the end of the data. Every table the font's directory names at
// `offset` must lie inside the data.
bool tablesInside(const std::string& data, size_t offset) {
  auto byte = [&](size_t at) { return uint32_t(uint8_t(data[at])); };
  // Font files are big-endian: bytes 1 and 2 give 1 * 256 + 2 = 258.
  auto u16 = [&](size_t at) { return byte(at) << 8 | byte(at + 1); };
  auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
  constexpr size_t kHeader = 12, kRecord = 16;  // sfnt header, one table record
  if (offset + kHeader > data.size()) return false;
  const size_t tables = u16(offset + 4);
  // The records are about to be read: 10 tables at offset 0 need 12 + 160 = 172 bytes.
  if (offset + kHeader + tables * kRecord > data.size()) return false;
  for (size_t i = 0; i < tables; ++i) {
    const size_t record = offset + kHeader + i * kRecord;
    // Summed in 64 bits, as 0xFFFFFFF0 + 0x20 would wrap to 0x10 in 32 and pass.
    if (uint64_t(u32(record + 8)) + u32(record + 12) > data.size()) return false;
  }
  return true;
}

// Fonts by name, read once for the process.
std::shared_ptr<Font> loadFont(const std::string& name) {
  static std::unordered_map<std::string, std::shared_ptr<Font>> fonts;
  if (auto it = fonts.find(name); it != fonts.end()) return it->second;
  auto contents = FileUtils::instance().getContents(name);
  if (!contents) {
    log("LABEL: cannot read font %s", name.c_str());
    return nullptr;
  }
  auto font = std::make_shared<Font>();
  font->data = std::move(*contents);
  const auto* bytes = reinterpret_cast<const unsigned char*>(font->data.data());
  // A collection's header, read before the first font's offset is known, takes 16 bytes.
  constexpr size_t kSmallestHeader = 16;
  int offset = font->data.size() < kSmallestHeader ? -1 : stbtt_GetFontOffsetForIndex(bytes, 0);
  // tablesInside() must come before stbtt_InitFont(), which reads the tables.
  if (offset < 0 || !tablesInside(font->data, size_t(offset)) ||
      !stbtt_InitFont(&font->info, bytes, offset)) {
    log("LABEL: %s is not a TrueType font", name.c_str());
    return nullptr;
  }
  // Only a good font is kept, so a failed name is read and logged again at its next use.
  fonts[name] = font;
  return font;
}

// UTF-8 to code points, one list per line; malformed bytes become U+FFFD.
std::vector<std::vector<int>> decodeLines(const std::string& text) {
  // Starts with one line, so empty text still gives one empty line.
  std::vector<std::vector<int>> lines(1);
  for (size_t i = 0; i < text.size();) {
    unsigned char b = text[i];
    int cp = 0xFFFD, extra = 0;
    if (b < 0x80)
      cp = b;
    else if ((b & 0xE0) == 0xC0)
      cp = b & 0x1F, extra = 1;
    else if ((b & 0xF0) == 0xE0)
      cp = b & 0x0F, extra = 2;
    else if ((b & 0xF8) == 0xF0)
      cp = b & 0x07, extra = 3;
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
      if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
        // i stays on the offending byte, which is then decoded by itself: C3 41 gives U+FFFD and
        // 'A'.
        cp = 0xFFFD;
        break;
      }
      // C3 A9 gives 3, then 3 << 6 | 0x29 = 233, which is é.
      cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    if (cp == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(cp);
  }
  return lines;
}

}  // namespace

RefPtr<Label> Label::create(const std::string& text, const std::string& fontName, float size) {
  auto label = makeRef<Label>();
  label->text_ = text;
  label->font_ = fontName;
  label->size_ = size > 0 ? size : 1;
  if (!label->render()) return nullptr;
  return label;
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render();
}

bool Label::render() {
  auto font = loadFont(font_);
  if (!font) return false;
  const stbtt_fontinfo& info = font->info;
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, size_);
  int ascent, descent, lineGap;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  // descent is negative below the baseline, so subtracting adds it: 1900 - (-500) + 0 = 2400 font
  // units.
  const float lineHeight = float(ascent - descent + lineGap) * scale;

  const auto lines = decodeLines(text_);
  std::vector<float> widths;
  for (const auto& line : lines) {
    float x = 0;
    for (size_t i = 0; i < line.size(); ++i) {
      int advance, bearing;
      stbtt_GetCodepointHMetrics(&info, line[i], &advance, &bearing);
      x += float(advance) * scale;
      if (i + 1 < line.size())
        x += float(stbtt_GetCodepointKernAdvance(&info, line[i], line[i + 1])) * scale;
    }
    widths.push_back(x);
  }
  // Rounded up so that a last partial pixel fits; lines is never empty, so there is a largest
  // width.
  const int w = int(std::ceil(*std::max_element(widths.begin(), widths.end())));
  const int h = int(std::ceil(lineHeight * float(lines.size())));
  if (w <= 0 || h <= 0) {
    setTexture(nullptr);
    // Text without width gets no texture but keeps its line height.
    setTextureRect(Rect(), false, Size(0, h > 0 ? float(h) : 0));
    return true;
  }

  std::vector<uint8_t> coverage(size_t(w) * h, 0);
  std::vector<uint8_t> glyph;
  for (size_t l = 0; l < lines.size(); ++l) {
    const auto& line = lines[l];
    const float baseline = float(l) * lineHeight + float(ascent) * scale;
    float x = (float(w) - widths[l]) / 2;
    for (size_t i = 0; i < line.size(); ++i) {
      int advance, bearing;
      stbtt_GetCodepointHMetrics(&info, line[i], &advance, &bearing);
      // x = 10.25 is drawn from pixel 10 with the outline shifted by 0.25, which keeps the spacing
      // even.
      const float shift = x - std::floor(x);
      int x0, y0, x1, y1;
      stbtt_GetCodepointBitmapBoxSubpixel(&info, line[i], scale, scale, shift, 0, &x0, &y0, &x1,
                                          &y1);
      const int gw = x1 - x0, gh = y1 - y0;
      if (gw > 0 && gh > 0) {
        glyph.assign(size_t(gw) * gh, 0);
        stbtt_MakeCodepointBitmapSubpixel(&info, glyph.data(), gw, gh, gw, scale, scale, shift, 0,
                                          line[i]);
        const int ox = int(std::floor(x)) + x0, oy = int(std::lround(baseline)) + y0;
        for (int gy = 0; gy < gh; ++gy) {
          int py = oy + gy;
          // Glyphs can reach past their advance or the line box; pixels outside are dropped, as
          // they would miss the buffer.
          if (py < 0 || py >= h) continue;
          for (int gx = 0; gx < gw; ++gx) {
            int px = ox + gx;
            if (px < 0 || px >= w) continue;
            uint8_t& dst = coverage[size_t(py) * w + px];
            // The larger value wins, so a glyph overlapping its neighbour does not erase it.
            dst = std::max(dst, glyph[size_t(gy) * gw + gx]);
          }
        }
      }
      // Must step exactly as the measuring loop does, or lines would leave the centre and the box.
      x += float(advance) * scale;
      if (i + 1 < line.size())
        x += float(stbtt_GetCodepointKernAdvance(&info, line[i], line[i + 1])) * scale;
    }
  }

  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  for (size_t i = 0; i < coverage.size(); ++i) {
    rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
    rgba[i * 4 + 3] = coverage[i];
  }
  auto texture = Texture2D::createWithPixels(w, h, std::move(rgba), "label");
  if (!texture) return false;
  setTexture(texture);
  setTextureRect(Rect(0, 0, float(w), float(h)));
  return true;
}

}  // namespace rex
