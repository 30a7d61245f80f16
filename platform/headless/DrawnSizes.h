// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace rex {

class DrawList;

// The largest size each picture file is drawn at over a run, in design points: a picture never
// drawn as large as its pixels could ship smaller. Fed with every frame's draw list; a quad
// covering part of a texture (a sheet's frame) counts as the whole texture at that scale.
class DrawnSizes {
 public:
  // Every textured quad of a picture file (name ending in ".png") inside the visible rectangle
  // (design points); `where` names the screen for the report.
  void add(const DrawList& list, float visibleLeft, float visibleBottom, float visibleRight,
           float visibleTop, const std::string& where);

  // {"pictures": [{"name", "pixels": [w, h], "drawn": [w, h], "share": [w, h], "where": [x, y]}]}
  // by name; "share" is drawn / pixels, "where" the screen of each axis' largest size.
  nlohmann::json toJson() const;
  bool write(const std::string& path, std::string* error) const;

 private:
  struct Picture {
    int pixelsWide = 0, pixelsHigh = 0;
    float drawnWide = 0, drawnHigh = 0;
    std::string whereWide, whereHigh;
  };
  std::map<std::string, Picture> pictures_;
};

}  // namespace rex
