// SPDX-License-Identifier: MIT
#include "monkey/Monkey.h"

#include <algorithm>
#include <cstdio>

#include "CompletedLayer.h"
#include "MiniGameLayer.h"
#include "base/Ref.h"
#include "core/Director.h"
#include "core/TransitionScene.h"
#include "headless/HeadlessHost.h"
#include "io/TextureCache.h"
#include "io/UserDefault.h"
#include "monkey/Watchdog.h"

namespace rex::monkey {

namespace {

constexpr int kFramesPerSecond = 60;
// Nothing but a frame loop that stopped keeps a transition (0.5 to 1 s in this game) or the
// splash (a few seconds) on the screen this long.
constexpr int64_t kLongestTransitionFrames = 10 * kFramesPerSecond;
constexpr int64_t kLongestSplashFrames = 20 * kFramesPerSecond;
constexpr size_t kRecentLogLines = 30;
constexpr size_t kMostFaults = 50;
constexpr int64_t kRenderedVisits = 2;  // of each screen, and every completion overlay

const char* nameOf(int kind) {
  static const char* const kNames[] = {"tap",  "longPress", "mash", "drag",  "multiTouch", "back",
                                       "tilt", "lifecycle", "idle", "burst", "stray"};
  return kNames[kind];
}

bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

}  // namespace

Monkey::Monkey(HeadlessHost& host, MonkeyOptions options)
    : host_(host),
      options_(options),
      dice_(host.options().seed),
      hand_(host, dice_),
      steering_(host, hand_, dice_) {
  steering_.balanceBy(report_.eventsOn);
}

MonkeyReport Monkey::run() {
  report_.seed = host_.options().seed;
  report_.gamesBuilt = steering_.builtGames();
  std::optional<Watchdog> watchdog;
  if (options_.hangSeconds > 0) watchdog.emplace(options_.hangSeconds);
  readEvents();
  for (int64_t i = 0; i < options_.events; ++i) {
    Kind kind = chooseKind();
    if (watchdog)
      watchdog->beat(host_.frameCount(),
                     "event " + std::to_string(i) + " (" + nameOf(int(kind)) + ") on " + screen_);
    play(kind);
    ++report_.events;
    ++report_.kinds[nameOf(int(kind))];
    ++report_.eventsOn[screen_];
    ++eventsOnScreen_;
    framesBetween();
    readEvents();
    checkProgress();
    steer();
    if (options_.render && renderPending_ &&
        (!host_.isTransitioning() || (!drawnInFade_ && fadeShowsNewScreen())))
      render();
    report_.peakLiveObjects = std::max(report_.peakLiveObjects, Ref::liveCount());
    report_.peakTextures =
        std::max(report_.peakTextures, int64_t(TextureCache::instance().textureCount()));
  }
  if (watchdog) watchdog->beat(host_.frameCount(), "the last frames and the settings check");
  host_.frames(kFramesPerSecond);
  readEvents();
  checkSettings();
  report_.frames = host_.frameCount();
  return report_;
}

Monkey::Kind Monkey::chooseKind() {
  // A flurry of input while the screens change over.
  if (host_.isTransitioning() && dice_.chance(0.5)) return Kind::Burst;
  // Inside a mini-game the back key is rarer, so that a game gets played for a while.
  const int back = steering_.isMiniGame(screen_) ? 1 : 4;
  // In the order of Kind.
  return Kind(dice_.weighted({28, 4, 7, 16, 8, back, 9, 3, 12, 3, 2}));
}

void Monkey::play(Kind kind) {
  switch (kind) {
    case Kind::Tap:
      hand_.tap(aim(), dice_.below(3));
      break;
    case Kind::LongPress:
      hand_.tap(aim(), dice_.between(20, 120));
      break;
    case Kind::Mash:
      hand_.mash(aim(), dice_.between(3, 12));
      break;
    case Kind::Drag: {
      Vec2 from = aim();
      Vec2 to = dice_.chance(0.5) ? aim() : anywhere();
      hand_.drag(from, to, dice_.between(1, 30), dice_.chance(0.1));
      break;
    }
    case Kind::MultiTouch: {
      std::vector<Vec2> points(size_t(dice_.between(2, 5)));
      for (Vec2& p : points) p = aim();
      hand_.multiTouch(points);
      break;
    }
    case Kind::Back:
      host_.back();
      if (dice_.chance(0.3)) host_.back();  // pressed twice within one frame
      break;
    case Kind::Tilt:
      tilt();
      break;
    case Kind::Lifecycle:
      lifecycle();
      break;
    case Kind::Idle:
      host_.frames(dice_.chance(0.8) ? dice_.between(1, 30) : dice_.between(31, 240));
      break;
    case Kind::Burst:
      burst();
      break;
    case Kind::Stray:
      hand_.stray(anywhere());
      break;
  }
}

// The frame loop between two events: a frame or a few mostly, now and then a pause of seconds.
void Monkey::framesBetween() {
  const double r = dice_.unit();
  const int n = r < 0.7    ? dice_.between(1, 3)
                : r < 0.95 ? dice_.between(4, 30)
                           : dice_.between(31, 120);
  const unsigned long before = Director::instance().frameCount();
  host_.frames(n);
  if (Director::instance().frameCount() == before)
    fault("the frame loop stands still in the foreground on " + screen_);
}

// Input queued faster than frames come: downs, moves, ends, taps, back keys, readings and a
// trip to the background, several in one frame. Every finger put down is lifted at the end.
void Monkey::burst() {
  std::vector<std::pair<int, Vec2>> down;
  auto freeId = [&] {
    for (int id = dice_.below(Hand::kFingerIds), k = 0; k < Hand::kFingerIds; ++k) {
      int candidate = (id + k) % Hand::kFingerIds;
      if (std::none_of(down.begin(), down.end(), [&](auto& f) { return f.first == candidate; }))
        return candidate;
    }
    return -1;
  };
  // The back key now and then only, on the way into a game, or few games would be played.
  const int back = steering_.isMiniGame(screen_) ? 1 : 10;
  const int n = dice_.between(4, 30);
  for (int i = 0; i < n; ++i) {
    switch (dice_.weighted({30, 25, 15, back, 8, 5, 3, 10})) {
      case 0:
        if (int id = freeId(); id >= 0) {
          down.emplace_back(id, aim());
          host_.touchDown(down.back().second, id);
        }
        break;
      case 1:
        if (!down.empty()) {
          size_t k = size_t(dice_.below(int(down.size())));
          if (dice_.chance(0.2))
            host_.touchCancel(down[k].second, down[k].first);
          else
            host_.touchUp(down[k].second, down[k].first);
          down.erase(down.begin() + std::ptrdiff_t(k));
        }
        break;
      case 2:
        if (!down.empty()) {
          auto& f = down[size_t(dice_.below(int(down.size())))];
          f.second = f.second + Vec2(float(dice_.real(-30, 30)), float(dice_.real(-30, 30)));
          host_.touchMove(f.second, f.first);
        }
        break;
      case 3:
        host_.back();
        break;
      case 4:
        host_.accel(float(dice_.real(-2, 2)), float(dice_.real(-2, 2)), float(dice_.real(-2, 2)));
        break;
      case 5:
        if (int id = freeId(); id >= 0) {
          Vec2 p = aim();
          host_.touchDown(p, id);
          host_.touchUp(p, id);
        }
        break;
      case 6:
        host_.pause();
        host_.resume();
        break;
      default:
        host_.frames(1);
        break;
    }
  }
  for (auto& [id, p] : down) host_.touchUp(p, id);
  host_.frames(1);
}

// A device tilted this way and that: readings drift around a rest, now and then a jolt.
void Monkey::tilt() {
  float x = float(dice_.real(-1, 1)), y = float(dice_.real(-1, 1)),
        z = float(dice_.real(-1.2, -0.2));
  const int n = dice_.between(1, 40);
  for (int i = 0; i < n; ++i) {
    if (dice_.chance(0.05)) {
      host_.accel(float(dice_.real(-4, 4)), float(dice_.real(-4, 4)), float(dice_.real(-4, 4)));
    } else {
      auto drift = [&](float v) {
        return std::clamp(v + float(dice_.real(-0.15, 0.15)), -2.f, 2.f);
      };
      x = drift(x);
      y = drift(y);
      z = drift(z);
      host_.accel(x, y, z);
    }
    host_.frames(dice_.below(3));
  }
}

// The application sent to the background and back: for a while, at once, with a finger still
// on the glass (the system then cancels the touch, or a host passes on its end), or several
// times in a row.
void Monkey::lifecycle() {
  switch (dice_.below(4)) {
    case 0:
      host_.pause();
      host_.frames(dice_.between(0, 120));
      host_.resume();
      break;
    case 1:
      host_.pause();
      host_.resume();
      break;
    case 2: {
      Vec2 p = aim();
      int id = dice_.below(Hand::kFingerIds);
      host_.touchDown(p, id);
      host_.frames(dice_.below(5));
      host_.pause();
      host_.frames(dice_.below(60));
      host_.resume();
      if (dice_.chance(0.7))
        host_.touchCancel(p, id);
      else
        host_.touchUp(p, id);
      break;
    }
    default:
      for (int i = dice_.between(2, 5); i > 0; --i) {
        host_.pause();
        host_.frames(dice_.below(3));
        host_.resume();
        host_.frames(dice_.below(3));
      }
      break;
  }
  host_.frames(1);
}

// Half the time a point inside a node shown on the screen, else anywhere on the screen.
Vec2 Monkey::aim() {
  if (dice_.chance(0.5)) {
    std::vector<Target> all = targets();
    // Inside a mini-game a child mostly plays with the things of the game, not its back button.
    if (steering_.isMiniGame(screen_) && dice_.chance(0.9))
      std::erase_if(all, [](const Target& t) { return t.image == MiniGameLayer::kBackImage; });
    if (!all.empty()) {
      const Rect area = visibleArea();
      const Rect& box = dice_.pick(all).box;
      const float x0 = std::max(box.minX(), area.minX()), x1 = std::min(box.maxX(), area.maxX());
      const float y0 = std::max(box.minY(), area.minY()), y1 = std::min(box.maxY(), area.maxY());
      if (x0 <= x1 && y0 <= y1) return {float(dice_.real(x0, x1)), float(dice_.real(y0, y1))};
    }
  }
  return anywhere();
}

// A point of the visible area; one in ten on its very edge or in a corner.
Vec2 Monkey::anywhere() {
  const Rect area = visibleArea();
  if (dice_.chance(0.1)) {
    const float xs[] = {area.minX(), area.maxX(), float(dice_.real(area.minX(), area.maxX()))};
    const float ys[] = {area.minY(), area.maxY(), float(dice_.real(area.minY(), area.maxY()))};
    return {xs[dice_.below(3)], ys[dice_.below(3)]};
  }
  return {float(dice_.real(area.minX(), area.maxX())), float(dice_.real(area.minY(), area.maxY()))};
}

void Monkey::readEvents() {
  for (const nlohmann::json& e : host_.events()) {
    const std::string kind = e.value("kind", "");
    if (kind == "scene") {
      onScene(e["to"].get<std::string>());
    } else if (kind == "log") {
      onLog(e["text"].get<std::string>());
    } else if (kind == "effect") {
      if (e.value("op", "") == "play" && e.value("path", "") == CompletedLayer::kSound) {
        ++report_.completions;
        renderPending_ = true;
      }
    } else if (kind == "userdefault") {
      saved_[e["key"].get<std::string>()] = e["value"].get<std::string>();
    }
  }
}

void Monkey::onScene(const std::string& to) {
  ++report_.sceneChanges;
  ++report_.screens[to];
  if (steering_.isMiniGame(to)) report_.gamesVisited.insert(to);
  screen_ = to;
  if (drawnVisits_[to] < kRenderedVisits) renderPending_ = true;
  drawnInFade_ = false;
  screenSince_ = host_.frameCount();
  eventsOnScreen_ = 0;
  // A screen reached by a steering move is mostly left by the next move soon, so that the
  // road from the title leads on into a game before random input turns it back.
  const bool followOn = steered_ && dice_.chance(0.8);
  steered_ = false;
  if (steering_.isMiniGame(to))
    patience_ = dice_.between(100, 500);
  else if (to == "ParentScene")
    patience_ = dice_.between(5, 40);
  else
    patience_ = followOn ? dice_.between(1, 5) : dice_.between(3, 25);
}

void Monkey::onLog(const std::string& text) {
  ++report_.logLines;
  recentLog_.push_back(text);
  if (recentLog_.size() > kRecentLogLines) recentLog_.pop_front();
  if (!options_.allowAsserts && startsWith(text, "Assert failed"))
    fault("engine assertion on " + screen_ + ": " + text);
  if (startsWith(text, "USERDEFAULT: cannot write")) fault(text);
  if (startsWith(text, "USERDEFAULT:") && text.find("corrupt") != std::string::npos) fault(text);
}

void Monkey::checkProgress() {
  const int64_t now = host_.frameCount();
  if (!host_.isTransitioning()) {
    transitionSince_ = -1;
  } else if (transitionSince_ < 0) {
    transitionSince_ = now;
  } else if (now - transitionSince_ > kLongestTransitionFrames) {
    fault("a transition to " + host_.runningLayerClass() + " never ends");
    transitionSince_ = now;
  }
  if (screen_ == "Intro" && now - screenSince_ > kLongestSplashFrames) {
    fault("the splash never gives way to the title");
    screenSince_ = now;
  }
}

void Monkey::steer() {
  if (eventsOnScreen_ < patience_) return;
  std::optional<std::string> disobeyed;
  const std::string move = steering_.leadOn(disobeyed);
  if (disobeyed) fault(*disobeyed);
  if (!move.empty()) {
    ++report_.moves[move];
    steered_ = true;
    // Should the move not lead anywhere, it is tried again a little later.
    patience_ = eventsOnScreen_ + dice_.between(5, 20);
  }
  readEvents();
}

// Every setting the game saved must read back from its file exactly as it was last set.
void Monkey::checkSettings() {
  UserDefault& settings = UserDefault::instance();
  settings.reload();
  for (const auto& [key, value] : saved_) {
    const std::string stored = settings.getStringForKey(key, "<missing>");
    if (stored != value)
      fault("setting " + key + " reads back as \"" + stored + "\", was set to \"" + value + "\"");
  }
  readEvents();  // a corrupt file logs on reading
}

// A screen is drawn while it fades in too, so that one left before it settles has its pictures
// decoded all the same and a broken one says so; it is drawn again once it has settled.
bool Monkey::fadeShowsNewScreen() const {
  auto* fade = dynamic_cast<const TransitionScene*>(Director::instance().runningScene());
  return fade && fade->progress() >= 0.6f;
}

void Monkey::render() {
  const bool settled = !host_.isTransitioning();
  renderPending_ = !settled;
  drawnInFade_ = drawnInFade_ || !settled;
  std::string error;
  if (host_.screenshot(host_.writablePath() + "/monkey-frame.png", &error)) {
    ++report_.rendered;
    if (settled) ++drawnVisits_[screen_];
  } else if (report_.rendered == 0) {
    std::fprintf(stderr, "monkey: cannot draw: %s; the run goes on without drawing\n",
                 error.c_str());
    options_.render = false;
  }
  readEvents();
}

void Monkey::fault(const std::string& what) {
  for (const std::string& f : report_.faults)
    if (f == what) return;
  if (report_.faults.size() == kMostFaults) return;
  report_.faults.push_back(what);
  std::fprintf(stderr, "monkey: FAULT at frame %lld, event %lld: %s\nmonkey: the log before it:\n",
               static_cast<long long>(host_.frameCount()), static_cast<long long>(report_.events),
               what.c_str());
  for (const std::string& line : recentLog_) std::fprintf(stderr, "  %s\n", line.c_str());
}

}  // namespace rex::monkey
