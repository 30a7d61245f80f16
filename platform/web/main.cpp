// SPDX-License-Identifier: MIT
// The game in a browser page. The page passes its query as arguments: "--autoplay" (?autoplay=1)
// lets the game play itself, as the desktop's self-play does; "--seed N" (?seed=N) seeds it.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/Autoplay.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "debug/NodeTree.h"
#include "scene/Scene.h"
#include "web/WebHost.h"

namespace {

std::unique_ptr<rex::WebHost> host;
std::unique_ptr<rex::autoplay::WindowAutoplay> autoplay;
std::string reply;  // the text the last debug call returned, kept alive for the page to read

std::optional<uint64_t> takeSeed(std::vector<std::string>& args) {
  for (auto it = args.begin(); it != args.end(); ++it) {
    if (*it != "--seed" || it + 1 == args.end()) continue;
    char* end = nullptr;
    uint64_t seed = std::strtoull((it + 1)->c_str(), &end, 10);
    bool valid = end && *end == '\0' && !(it + 1)->empty();
    if (!valid) rex::log("WEB: the seed must be a number, not \"%s\"", (it + 1)->c_str());
    args.erase(it, it + 2);
    if (valid) return seed;
    break;
  }
  return std::nullopt;
}

}  // namespace

// The page's calls into the game.
extern "C" {

EMSCRIPTEN_KEEPALIVE void rex_web_back() {
  if (host) host->backKey();
}

// The class of the screen showing (or being shown by a transition), "" before the first.
EMSCRIPTEN_KEEPALIVE const char* rex_web_scene() {
  rex::Scene* scene = rex::Director::instance().destinationScene();
  reply = scene && !scene->children().empty() ? scene->children().front()->className() : "";
  return reply.c_str();
}

// The running scene's node tree as the headless driver's "tree" gives it, for the page's tests.
EMSCRIPTEN_KEEPALIVE const char* rex_web_tree() {
  rex::Scene* scene = rex::Director::instance().runningScene();
  reply = scene ? rex::describeNodeTree(*scene).dump() : "null";
  return reply.c_str();
}

// A design point (y up) as CSS pixels from the canvas's top-left corner: "[x,y]".
EMSCRIPTEN_KEEPALIVE const char* rex_web_to_page(float x, float y) {
  if (!host) return "null";
  const rex::GLView& view = host->view();
  rex::Rect frame = view.frameRectInPoints();
  double ratio = emscripten_get_device_pixel_ratio();
  double px = (x - frame.minX()) * view.scaleX() / ratio;
  double py = (view.frameSize().height - (y - frame.minY()) * view.scaleY()) / ratio;
  reply = "[" + std::to_string(px) + "," + std::to_string(py) + "]";
  return reply.c_str();
}
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  rex::WebOptions options;
  options.seed = takeSeed(args);
  autoplay = rex::autoplay::WindowAutoplay::fromArguments(args, options.seed);
  // The round ends with the back key on the title: its verdict goes to the page's console.
  if (autoplay) options.onLeave = [] { autoplay->exitStatus(0); };
  for (const std::string& a : args) rex::log("WEB: unknown page option %s", a.c_str());
  host = std::make_unique<rex::WebHost>(std::move(options));
  if (!host->start()) return 1;
  if (autoplay) rex::log("WEB: the game plays itself");
  // The browser calls the frames from here on; the game lives as long as the page.
  emscripten_exit_with_live_runtime();
}
