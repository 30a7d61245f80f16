// SPDX-License-Identifier: MIT
#include "headless/DrawnSizes.h"

#include <algorithm>
#include <cmath>

#include "headless/JsonFile.h"
#include "render/DrawList.h"
#include "render/Texture2D.h"

namespace rex {

namespace {

bool isPictureFile(const std::string& name) {
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
}

// Points on screen per texture pixel along the texture's x and y axes: the quad's two edges in
// design points against the same edges in texture pixels, so turned, mirrored and rotated
// frames measure alike. False for a quad that covers no area of its texture.
bool pointsPerPixel(const Quad& q, float w, float h, float& alongX, float& alongY) {
  const float e1x = q.br.x - q.bl.x, e1y = q.br.y - q.bl.y;
  const float e2x = q.tl.x - q.bl.x, e2y = q.tl.y - q.bl.y;
  const float p1x = (q.br.u - q.bl.u) * w, p1y = (q.br.v - q.bl.v) * h;
  const float p2x = (q.tl.u - q.bl.u) * w, p2y = (q.tl.v - q.bl.v) * h;
  const float det = p1x * p2y - p2x * p1y;
  if (std::fabs(det) < 1e-6f) return false;
  // The linear map from texture pixels to points, applied to the unit pixel steps.
  alongX = std::hypot(e1x * p2y - e2x * p1y, e1y * p2y - e2y * p1y) / std::fabs(det);
  alongY = std::hypot(e2x * p1x - e1x * p2x, e2y * p1x - e1y * p2x) / std::fabs(det);
  return true;
}

bool overlaps(const Quad& q, float left, float bottom, float right, float top) {
  auto [minX, maxX] = std::minmax({q.bl.x, q.br.x, q.tl.x, q.tr.x});
  auto [minY, maxY] = std::minmax({q.bl.y, q.br.y, q.tl.y, q.tr.y});
  return maxX > left && minX < right && maxY > bottom && minY < top;
}

}  // namespace

void DrawnSizes::add(const DrawList& list, float left, float bottom, float right, float top,
                     const std::string& where) {
  for (const DrawCommand& c : list.commands()) {
    if (c.kind != DrawCommand::Kind::Quads || !c.texture || !isPictureFile(c.texture->name()))
      continue;
    Texture2D& t = *c.texture;
    const float w = float(t.pixelsWide()), h = float(t.pixelsHigh());
    for (size_t i = c.first; i < c.first + c.count; ++i) {
      const Quad& q = list.quads()[i];
      float sx = 0, sy = 0;
      if (!overlaps(q, left, bottom, right, top) || !pointsPerPixel(q, w, h, sx, sy)) continue;
      Picture& p = pictures_[t.name()];
      p.pixelsWide = t.pixelsWide();
      p.pixelsHigh = t.pixelsHigh();
      if (sx * w > p.drawnWide) {
        p.drawnWide = sx * w;
        p.whereWide = where;
      }
      if (sy * h > p.drawnHigh) {
        p.drawnHigh = sy * h;
        p.whereHigh = where;
      }
    }
  }
}

nlohmann::json DrawnSizes::toJson() const {
  // To a hundredth of a point, a thousandth of a share: the file stays readable.
  auto rounded = [](double v, double per) { return std::round(v * per) / per; };
  nlohmann::json pictures = nlohmann::json::array();
  for (const auto& [name, p] : pictures_) {
    pictures.push_back({{"name", name},
                        {"pixels", {p.pixelsWide, p.pixelsHigh}},
                        {"drawn", {rounded(p.drawnWide, 100), rounded(p.drawnHigh, 100)}},
                        {"share",
                         {rounded(double(p.drawnWide) / p.pixelsWide, 1000),
                          rounded(double(p.drawnHigh) / p.pixelsHigh, 1000)}},
                        {"where", {p.whereWide, p.whereHigh}}});
  }
  return {{"pictures", pictures}};
}

bool DrawnSizes::write(const std::string& path, std::string* error) const {
  return writeJsonFile(path, toJson(), error);
}

}  // namespace rex
