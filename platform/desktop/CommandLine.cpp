// SPDX-License-Identifier: MIT
#include "desktop/CommandLine.h"

#include <charconv>

namespace rex {

namespace {
// Reads the shared command-line options into a CommandLine, or stops at the first bad one with a
// message for the user. Arguments it does not know go to rest untouched, and numbers and sizes
// count only when the whole text parses.
constexpr int kLargestFrame = 16384;

// The parse must use up the whole text: "12px" stops at the p and fails, although out may by then
// hold 12.
template <class T>
bool parseWhole(std::string_view s, T& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

std::string languageOfLocale(const std::string& locale) {
  if (locale.size() < 2 || !isLetter(locale[0]) || !isLetter(locale[1])) return "";
  if (locale.size() > 2 && isLetter(locale[2])) return "";  // "C", "POSIX", three-letter codes
  std::string code = locale.substr(0, 2);
  // Setting bit 0x20 lowers an ASCII letter: F (0x46) becomes f (0x66), so "FR" gives "fr".
  for (char& c : code) c = static_cast<char>(c | 0x20);
  return code;
}

bool parseFrameSize(const std::string& text, int& width, int& height) {
  // The split is at the first x, so "1136x640x2" leaves "640x2" for the height and fails.
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w = 0, h = 0;
  if (!parseWhole(std::string_view(text).substr(0, x), w) ||
      !parseWhole(std::string_view(text).substr(x + 1), h))
    return false;
  if (w <= 0 || h <= 0 || w > kLargestFrame || h > kLargestFrame) return false;
  // Written only after both numbers pass, so a refused size leaves the caller's width and height
  // as they were.
  width = w;
  height = h;
  return true;
}

std::variant<CommandLine, std::string> parseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it again as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--list-games") {
      cl.listGames = true;
    } else if (a == "--resources") {
      if (!value(cl.resources) || cl.resources.empty()) return "--resources needs a folder";
    } else if (a == "--size") {
      if (!value(v) || !parseFrameSize(v, cl.width, cl.height))
        return "--size needs WxH in pixels, such as 1136x640";
    } else if (a == "--lang") {
      if (!value(v) || (cl.language = languageOfLocale(v)).empty())
        return "--lang needs a two-letter language code, such as en or fr";
    } else if (a == "--seed") {
      uint64_t seed = 0;
      // An unsigned parse takes no minus sign, so "-1" is refused, as is a number above 64 bits.
      if (!value(v) || !parseWhole(v, seed)) return "--seed needs a whole number";
      cl.seed = seed;
    } else {
      cl.rest.push_back(a);
    }
  }
  return cl;
}

}  // namespace rex
