// SPDX-License-Identifier: MIT
#include "YK2/YK2_SightCoach.h"

#include <string>

#include "io/PlistReader.h"

using namespace rex;

namespace {
// Reads the right answer off the screen's image names: the pointer's picture gives row and
// position, the chart's picture gives the chart number, and together they form the key into the
// plist. The number found there names the card to tap. No gesture comes back while any of these is
// absent, the pointer rests, the card has not settled, or the completed layer is up.
constexpr const char* kPointerPrefix = "YK2_sight_action";
constexpr const char* kChartPrefix = "YK2_sight_sheet";
constexpr const char* kCardPrefix = "YK2_sight_obj";

bool startsWith(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}

// "YK2_sight_action4.2.png" -> "4.2"; "YK2_sight_sheet2.png" -> "2".
std::string numbersIn(const std::string& image, const std::string& prefix) {
  std::string rest = image.substr(prefix.size());
  return rest.substr(0, rest.rfind(".png"));
}
}  // namespace

std::optional<Gesture> YK2_SightCoach::next(const Sight& s) {
  if (s.hasClass("CompletedLayer")) return std::nullopt;
  auto pointers = s.all([](const Thing& t) { return startsWith(t.image, kPointerPrefix); });
  auto charts = s.all([](const Thing& t) { return startsWith(t.image, kChartPrefix); });
  if (pointers.empty() || charts.empty()) return std::nullopt;
  std::string place = numbersIn(pointers.back().image, kPointerPrefix);
  if (place == "0.0") return std::nullopt;  // the pointer still rests: the test has not begun
  std::string chart = numbersIn(charts.back().image, kChartPrefix);

  // Read once and kept; a result that came back empty is read again at the next asking.
  if (key_.empty()) key_ = PlistReader::dictionaryFromFile("YK2_sight_Info.plist");
  // Chart 2 with the pointer at 4.3 looks up "2.4.3".
  const Value* card = key_.find(chart + "." + place);
  if (!card) return std::nullopt;
  std::string image = kCardPrefix + chart + "." + std::to_string(card->asInt()) + ".png";
  std::optional<Thing> target = s.find(image);
  if (!target || !target->settled()) return std::nullopt;
  return Gesture::tap(target->centre());
}
