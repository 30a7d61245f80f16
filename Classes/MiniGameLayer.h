// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EntryReason.h"
#include "GameRegistry.h"
#include "LayerFactory.h"
#include "base/BoxedInt.h"
#include "base/Geometry.h"
#include "base/Random.h"
#include "base/RefPtr.h"
#include "scene/Layer.h"
#include "scene/Node.h"

namespace rex {
class Sprite;
class Touch;
}  // namespace rex

// The frame every mini-game shares: the back button and back key, leaving with an entry reason,
// the completion overlay and the clean-up when the game leaves the stage; and the small helpers
// the games build their screens with. A game derives from MiniGame<itself> (below), which finds
// its frame in the game's registry row.
class MiniGameLayer : public rex::Layer {
 public:
  static constexpr const char* kBackImage = "Th_back.png";
  static constexpr const char* kButtonSound = "mp3/pressbutton.mp3";
  static constexpr const char* kApplause = "mp3/sound_guzhang.mp3";

  const char* className() const override { return entry_.className; }
  const GameEntry& entry() const { return entry_; }
  const MiniGameFrame& frame() const { return entry_.frame; }

  // Base initialisation: records the visible area and turns the back key on.
  bool init();
  void keyBackClicked() override;
  // Base behaviour, then the hint hand for the game's coach.
  void onEnter() override;
  void onExit() override;

  // Back to the department screen with the boxed entry reason. Only the first call leaves.
  virtual void goBack(rex::RefPtr<rex::BoxedInt> reason);
  // Applause (if the game wants it here), touches off, the overlay, and back after 2.5 s.
  void gameCompleted();

  // The shuffle several games deal their cards with: each position once, ascending.
  template <class T>
  static void randomlySort(std::vector<T>& items);
  // An idle glance: both pupils move by the same step of -10, 0 or 10 and come back.
  static void eyeMove(rex::Node* firstPupil, rex::Node* secondPupil);
  // The pupil looks toward p: 10 points from its rest position in the direction of p.
  static void eyeMove1(rex::Vec2 p, rex::Node* pupil, rex::Vec2 rest);

 protected:
  explicit MiniGameLayer(const GameEntry& entry) : entry_(entry) {}

  // Some games take the visible area only when they enter the stage.
  void recordVisibleArea();
  void addBackButton();
  // The first test of a touch-began handler. True when the handler must end here (the back
  // button was hit and this game does not go on after it).
  bool touchEndsAtBackButton(rex::Vec2 p);
  bool isLeaving() const { return leaving_; }

  // Helpers ---------------------------------------------------------------------------------

  // A sprite of `image` at `at`, added to `parent` (this layer when null); null, with the
  // engine's log line, when the picture is missing.
  rex::Sprite* addSprite(const std::string& image, rex::Vec2 at, int z = 0, int tag = rex::kNoTag,
                         rex::Node* parent = nullptr);
  // As addSprite, starting transparent and fading in over `seconds`.
  rex::Sprite* addFadingSprite(const std::string& image, rex::Vec2 at, int z, int tag,
                               float seconds, rex::Node* parent = nullptr);
  // Shows the whole of `image` on the sprite, a picture swapped in place (the sprite keeps its
  // place; its size becomes the image's). Nothing changes when the image is missing.
  static void showImage(rex::Sprite* sprite, const std::string& image);
  // A name (of a picture, a sound, a key) from a printf pattern with one number in it.
  static std::string numbered(const char* format, int n);
  // Runs `step` after `seconds`, as an action of this layer (it stops when the layer is
  // cleaned up).
  void after(float seconds, std::function<void()> step);
  // Where a touch is (or was at its previous event) in this layer's coordinates.
  rex::Vec2 touchPoint(const rex::Touch* touch, bool previous = false) const;
  // The child with `tag` when its bounding box contains p, else null.
  rex::Node* hitByTag(int tag, rex::Vec2 p) const;
  // The sprite with `tag` shows `image` in place of its picture (its position and anchor stay);
  // a missing picture leaves the one it showed.
  void swapPicture(int tag, const std::string& image);
  float centreX() const { return visibleOrigin_.x + visibleSize_.width * 0.5f; }
  // The middle of the visible area, where a full-screen picture goes.
  rex::Vec2 visibleCentre() const {
    return visibleOrigin_ + rex::Vec2(visibleSize_.width, visibleSize_.height) * 0.5f;
  }

  rex::Size visibleSize_;
  rex::Vec2 visibleOrigin_;

 private:
  const GameEntry& entry_;
  bool leaving_ = false;
};

// The static `create` and `scene` every mini-game has, from its registry row. A game is
//   class JZ_NoseLayer : public MiniGame<JZ_NoseLayer> { ... };
// or, on the physics stage, MiniGame<JZ_NoseLayer, PhysicsGameLayer>.
template <class T, class Base = MiniGameLayer>
class MiniGame : public Base {
 public:
  static rex::RefPtr<T> create() { return createLayer<T>(); }
  static rex::RefPtr<rex::Scene> scene() { return sceneWithLayer<T>(); }

 protected:
  MiniGame() : Base(rowOf()) {}
  // A layer in no row of the registry (a test's own) brings its own.
  explicit MiniGame(const GameEntry& entry) : Base(entry) {}

 private:
  static const GameEntry& rowOf() {
    static const GameEntry unlisted = [] {
      GameEntry e;
      e.className = "MiniGameLayer";
      return e;
    }();
    const GameEntry* row = GameRegistry::findByScene(&MiniGame::scene);
    return row ? *row : unlisted;
  }
};

template <class T>
void MiniGameLayer::randomlySort(std::vector<T>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    size_t j = i + rex::random().arc4random() % (items.size() - i);
    std::swap(items[i], items[j]);
  }
}
