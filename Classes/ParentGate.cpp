// SPDX-License-Identifier: MIT
#include "ParentGate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Color.h"
#include "base/Random.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "render/Texture2D.h"
#include "scene/Label.h"
#include "scene/LayerColor.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {

// Draws a random sum, shows it in words on a card and checks the digits typed on ten keys. init
// keeps the answer as text and builds the dim, card, labels, keys and cross around centre_;
// onTouchBegan then sends a touch to dismiss or press. press collects digits until there are as
// many as in the answer, then calls the owner or closes. answered_ is the latch that ends typing,
// whichever way the question finished.
constexpr const char* kFont = "fonts/DejaVuSans-Bold.ttf";
constexpr const char* kKeySound = "mp3/pressbutton.mp3";

// Layout around the centre of the visible area, design points.
constexpr Size kCardSize{720, 460};
constexpr float kCardRadius = 40;
constexpr float kOutlineWidth = 5;
constexpr Vec2 kShadowOffset{0, -10};
constexpr uint8_t kShadowOpacity = 40;
constexpr float kQuestionY = 165;      // above the centre
constexpr float kQuestionWidth = 660;  // longer questions are scaled down to this
constexpr float kQuestionFontSize = 30;
constexpr Size kFieldSize{220, 80};
constexpr float kFieldY = 80;
constexpr float kTypedFontSize = 52;
constexpr Size kKeySize{100, 100};
constexpr float kKeyRadius = 30;
constexpr float kKeyGap = 18;
// The row centres are 118 apart, a key's height of 100 plus 18, so the gap between rows equals
// kKeyGap.
constexpr float kFirstRowY = -25, kSecondRowY = -143;
constexpr float kKeyFontSize = 54;
constexpr int kKeysPerRow = 5;
constexpr float kPressSeconds = 0.08f;
// The close cross: a quiet grey disc over the card's top right corner, big enough for a finger.
constexpr float kCloseSize = 76;
constexpr Vec2 kCloseAt{kCardSize.width * 0.5f - 22, kCardSize.height * 0.5f - 22};
constexpr Size kCrossBar{44, 9};
constexpr Color4B kCloseFill{0xC9, 0xD3, 0xDC, 255};
constexpr Color4B kCrossFill{0x6E, 0x7B, 0x87, 255};

constexpr Color4B kDim{0, 0, 0, 150};
constexpr Color4B kOutline{0x4A, 0x2C, 0x1D, 255};  // the one outline of the game's art
constexpr Color3B kText{0x4A, 0x2C, 0x1D};
constexpr Color4B kCardFill{0xFF, 0xF8, 0xE7, 255};
constexpr Color4B kFieldFill{0xFF, 0xFF, 0xFF, 255};
// The room colours of the eight departments and two more, one per key.
constexpr Color4B kKeyFills[10] = {{0x4E, 0xCD, 0xC4, 255}, {0xFF, 0xB3, 0x47, 255},
                                   {0x6F, 0xA8, 0xDC, 255}, {0xC3, 0xA6, 0xE0, 255},
                                   {0xFF, 0x6B, 0x6B, 255}, {0x8B, 0xD1, 0x7C, 255},
                                   {0xFF, 0xD1, 0x66, 255}, {0xF7, 0xA1, 0xC4, 255},
                                   {0x7E, 0xD9, 0x57, 255}, {0x4C, 0xC9, 0xF0, 255}};

// The question is joined as before, number, plus, number, after with nothing put between, so the
// pieces carry their own spaces. The word for n is at numbers[n - 2].
struct Wording {
  const char* language;
  const char* before;      // up to the first number
  const char* plus;        // between the numbers
  const char* after;       // after the second number
  const char* numbers[8];  // 2 to 9
};

const Wording kWordings[] = {
    {"en",
     "For grown-ups: what is ",
     " plus ",
     "?",
     {"two", "three", "four", "five", "six", "seven", "eight", "nine"}},
    {"fr",
     "Pour les parents : combien font ",
     " plus ",
     " ?",
     {"deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}},
    {"de",
     "Für Eltern: Wie viel ist ",
     " plus ",
     "?",
     {"zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"}},
    {"es",
     "Para los padres: ¿cuánto es ",
     " más ",
     "?",
     {"dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"}},
};

// The code must match exactly: "fr" finds French, while "fr-CA" gets the first entry, English.
// That entry must stay first for the fallback to hold.
const Wording& wordingFor(const std::string& language) {
  for (const Wording& w : kWordings)
    if (language == w.language) return w;
  return kWordings[0];
}

// A rounded rectangle with the art's outline, smoothed at the edges (straight alpha, RGBA8).
RefPtr<Texture2D> roundedBox(Size size, float radius, Color4B fill, const std::string& name) {
  const int w = int(size.width), h = int(size.height);
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  // Half the size of the inner rectangle that the corner radius is drawn around. A radius of half
  // the height makes hy zero and the ends fully round.
  const float hx = w * 0.5f - radius, hy = h * 0.5f - radius;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Signed distance to the rounded outline: negative inside.
      const float qx = std::fabs(x + 0.5f - w * 0.5f) - hx;
      const float qy = std::fabs(y + 0.5f - h * 0.5f) - hy;
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      // For a 100 x 100 key with radius 30, hx is 20. The pixel at x = 0, y = 50 has qx = 29.5 and
      // qy = -19.5, so d = 29.5 - 30 = -0.5, just inside the edge.
      const float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
      // Coverage runs from 1 to 0 across one pixel around the edge, which smooths it.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      // The same ramp moved inward by the outline's width: at d = -0.5 it gives 0, pure outline
      // colour, and at d = -5.5 it gives 1, pure fill.
      const float inner = std::clamp(-(d + kOutlineWidth) + 0.5f, 0.0f, 1.0f);
      uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
      p[0] = uint8_t(kOutline.r + (fill.r - kOutline.r) * inner);
      p[1] = uint8_t(kOutline.g + (fill.g - kOutline.g) * inner);
      p[2] = uint8_t(kOutline.b + (fill.b - kOutline.b) * inner);
      // Only alpha takes the coverage; the colour stays unmultiplied, as straight alpha needs.
      p[3] = uint8_t(fill.a * coverage);
    }
  }
  return Texture2D::createWithPixels(w, h, std::move(rgba), name);
}

RefPtr<Sprite> boxSprite(Size size, float radius, Color4B fill, const std::string& name) {
  auto texture = roundedBox(size, radius, fill, name);
  // A failed texture gives a null sprite, so callers test the result before placing it.
  return texture ? Sprite::createWithTexture(texture) : nullptr;
}

RefPtr<Label> textLabel(const std::string& text, float fontSize) {
  auto label = Label::create(text, kFont, fontSize);
  if (label) label->setColor(kText);
  return label;
}

}  // namespace

RefPtr<ParentGate> ParentGate::create(const std::string& language, std::function<void()> onPassed) {
  RefPtr<ParentGate> gate(new ParentGate());
  return gate->init(language, std::move(onPassed)) ? gate : nullptr;
}

std::string ParentGate::question(const std::string& language, int first, int second) {
  const Wording& w = wordingFor(language);
  auto word = [&w](int n) {
    // Clamping keeps the index within the eight words: 12 is worded as nine and 0 as two.
    return std::string(w.numbers[std::clamp(n, kSmallest, kLargest) - 2]);
  };
  return w.before + word(first) + w.plus + word(second) + w.after;
}

bool ParentGate::init(const std::string& language, std::function<void()> onPassed) {
  onPassed_ = std::move(onPassed);
  // The span is 8, so each draw is 0 to 7 plus 2, and the sum lies between 4 and 18. The answer
  // therefore has one digit or two.
  const int span = kLargest - kSmallest + 1;
  const int first = kSmallest + int(rex::random().arc4random() % span);
  const int second = kSmallest + int(rex::random().arc4random() % span);
  answer_ = std::to_string(first + second);

  const Size visible = Director::instance().visibleSize();
  // Must be set before the card, labels, keys and cross are added, since they are placed relative
  // to it.
  centre_ = Director::instance().visibleOrigin() + Vec2(visible.width, visible.height) * 0.5f;
  // The dim covers the whole visible area, margins included.
  if (auto dim = LayerColor::create(kDim, visible.width, visible.height)) {
    dim->setPosition(Director::instance().visibleOrigin());
    addChild(dim);
  }
  addCard();
  if (auto label = textLabel(question(language, first, second), kQuestionFontSize)) {
    const float width = label->contentSize().width;
    // Shorter questions keep their size; one 880 wide would be scaled by 660 / 880 = 0.75.
    if (width > kQuestionWidth) label->setScale(kQuestionWidth / width);
    label->setPosition(centre_ + Vec2(0, kQuestionY));
    addChild(label, 2, kQuestionTag);
  }
  if (auto typed = textLabel("", kTypedFontSize)) {
    typed->setPosition(centre_ + Vec2(0, kFieldY));
    typedLabel_ = typed.get();
    addChild(typed, 3, kTypedTag);
  }
  addKeys();
  addCloseCross();

  setTouchMode(TouchMode::OneByOne);
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void ParentGate::addCard() {
  auto texture = roundedBox(kCardSize, kCardRadius, kCardFill, "gate card");
  if (!texture) return;
  // The shadow is the card's own texture tinted black and made faint, set 10 points lower. It
  // shares the card's z of 1 and is added first so that it lies beneath.
  if (auto shadow = Sprite::createWithTexture(texture)) {
    shadow->setColor(Color3B{0, 0, 0});
    shadow->setOpacity(kShadowOpacity);
    shadow->setPosition(centre_ + kShadowOffset);
    addChild(shadow, 1);
  }
  if (auto card = Sprite::createWithTexture(texture)) {
    card->setPosition(centre_);
    card_ = card.get();
    addChild(card, 1);
  }
  if (auto field = boxSprite(kFieldSize, kFieldSize.height * 0.5f, kFieldFill, "gate field")) {
    field->setPosition(centre_ + Vec2(0, kFieldY));
    addChild(field, 2);
  }
}

void ParentGate::addKeys() {
  // Five keys of 100 and four gaps of 18 make 572. The first column's centre is then at -286 + 50
  // = -236 and the last at +236, which centres the row.
  const float rowWidth = kKeysPerRow * kKeySize.width + (kKeysPerRow - 1) * kKeyGap;
  // 1 to 9, then 0, as on a telephone.
  for (int slot = 0; slot < 10; ++slot) {
    // Slot 0 holds digit 1 and slot 9 holds digit 0. Colours and keys_ are indexed by digit, not
    // by slot, so onTouchBegan can pass its index straight to press.
    const int digit = (slot + 1) % 10;
    auto key = boxSprite(kKeySize, kKeyRadius, kKeyFills[digit], "gate key");
    // A key that could not be made leaves its keys_ entry null, which the touch loop checks.
    if (!key) continue;
    const int column = slot % kKeysPerRow;
    const float x = -rowWidth * 0.5f + kKeySize.width * 0.5f + column * (kKeySize.width + kKeyGap);
    key->setPosition(centre_ + Vec2(x, slot < kKeysPerRow ? kFirstRowY : kSecondRowY));
    if (auto label = textLabel(std::to_string(digit), kKeyFontSize)) {
      // A child is placed in its parent's own space, so half the key's size is its middle.
      label->setPosition(kKeySize.width * 0.5f, kKeySize.height * 0.5f);
      key->addChild(label);
    }
    keys_[digit] = key.get();
    addChild(key, 2);
  }
}

void ParentGate::addCloseCross() {
  auto close = boxSprite({kCloseSize, kCloseSize}, kCloseSize * 0.5f, kCloseFill, "gate close");
  if (!close) return;
  // kCloseAt is (338, 208) while the card ends at (360, 230), so the disc, 38 in radius, reaches
  // 16 points past both edges.
  close->setPosition(centre_ + kCloseAt);
  for (float angle : {45.0f, -45.0f}) {
    if (auto bar = boxSprite(kCrossBar, kCrossBar.height * 0.5f, kCrossFill, "gate cross")) {
      bar->setPosition(kCloseSize * 0.5f, kCloseSize * 0.5f);
      bar->setRotation(angle);
      close->addChild(bar);
    }
  }
  close_ = close.get();
  addChild(close, 3, kCloseTag);
}

bool ParentGate::onTouchBegan(Touch* touch) {
  // Keeps this layer alive while an answer closes it from inside the touch.
  RefPtr<ParentGate> self(this);
  const Vec2 p = touch->location();
  // Tested before the card, because the overhanging part of the disc would otherwise count as a
  // touch outside, and a touch on a key need not be considered.
  if (close_ && close_->boundingBox().containsPoint(p)) {
    if (!answered_) AudioEngine::instance().playEffect(kKeySound);
    dismiss();
    return true;
  }
  // Without a card sprite there is no outside, and touches go on to the keys.
  if (card_ && !card_->boundingBox().containsPoint(p)) {
    dismiss();  // a touch beside the question puts it away
    return true;
  }
  for (int digit = 0; digit < 10; ++digit) {
    if (keys_[digit] && keys_[digit]->boundingBox().containsPoint(p)) {
      press(digit);
      break;
    }
  }
  return true;  // every touch stops here while the question is open
}

void ParentGate::press(int digit) {
  if (answered_) return;
  AudioEngine::instance().playEffect(kKeySound);
  // A quick second press stops the bounce still running and starts again from full size, so two
  // scale actions do not pull on one key.
  keys_[digit]->stopAllActions();
  keys_[digit]->setScale(1.0f);
  keys_[digit]->runAction(Sequence::create(
      {ScaleTo::create(kPressSeconds, 0.9f), ScaleTo::create(kPressSeconds, 1.0f)}));
  typed_ += char('0' + digit);
  if (typedLabel_) typedLabel_->setString(typed_);
  // Judged as soon as the lengths match. For 12, a first "1" waits for another digit; for 9, a
  // first "1" is already a wrong answer.
  if (typed_.size() < answer_.size()) return;
  // Set before the callback, so further presses cannot call the owner twice.
  answered_ = true;
  if (typed_ == answer_) {
    // A right answer does not close the question here; that is left to the owner's callback.
    if (onPassed_) onPassed_();
  } else {
    dismiss();
  }
}

void ParentGate::dismiss() {
  // Closing without an answer also sets the latch, so no later press can reach onPassed_.
  answered_ = true;
  setTouchEnabled(false);
  // This may drop the last reference to the gate, so it comes last; onTouchBegan holds its own
  // reference for the same reason.
  removeFromParent(true);
}
