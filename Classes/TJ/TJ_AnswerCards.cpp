// SPDX-License-Identifier: MIT
#include "TJ/TJ_AnswerCards.h"

#include <algorithm>

#include "MiniGameLayer.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Deals number cards into slots and judges where they are dragged. The numbers from pick go to
// deal, which keeps the slots and tags the cards in slot order; cardAt and sendHome find cards and
// slots by that order, so deal must run before them.
constexpr float kDealDrop = 100;  // the cards rise this far into their slots
constexpr float kDealSeconds = 0.5f;
constexpr size_t kWrongCards = 2;

Sprite* addRising(Node* layer, const std::string& image, Vec2 slot, int tag) {
  auto sprite = Sprite::create(image);
  if (!sprite) return nullptr;
  sprite->setPosition(slot.x, slot.y - kDealDrop);
  layer->addChild(sprite, 0, tag);
  sprite->runAction(MoveTo::create(kDealSeconds, slot));
  return sprite.get();
}
}  // namespace

std::vector<std::string> TJ_AnswerCards::pick(std::vector<std::string> choices,
                                              const std::string& right) {
  // This shuffle decides which wrong numbers survive the cut; the last one decides where the right
  // number lies.
  MiniGameLayer::randomlySort(choices);
  // Taken out so that it is not dealt twice, which needs `choices` to hold it at most once.
  // Shuffled 110, 100, 90, 120 with 100 right leaves 110 and 90, then 100 is added back.
  auto found = std::find(choices.begin(), choices.end(), right);
  if (found != choices.end()) choices.erase(found);
  if (choices.size() > kWrongCards) choices.resize(kWrongCards);
  choices.push_back(right);
  MiniGameLayer::randomlySort(choices);
  return choices;
}

void TJ_AnswerCards::deal(Node* layer, const std::vector<Vec2>& slots,
                          const std::vector<std::string>& numbers) {
  slots_ = slots;
  for (size_t j = 0; j < slots_.size() && j < numbers.size(); ++j) {
    addRising(layer, "TJ_blank.png", slots_[j], kNoTag);
    Sprite* number =
        addRising(layer, imagePrefix_ + numbers[j] + ".png", slots_[j], firstTag_ + int(j));
    // drag compares this value; std::stoi throws if the text is not a number.
    if (number) number->setUserInt(std::stoi(numbers[j]));
  }
}

Node* TJ_AnswerCards::cardAt(Node* layer, Vec2 p) const {
  for (size_t j = 0; j < slots_.size(); ++j) {
    Node* card = layer->getChildByTag(firstTag_ + int(j));
    if (!card || !card->boundingBox().containsPoint(p)) continue;
    // Otherwise the rise would go on pulling the card towards its slot.
    card->stopAllActions();
    return card;
  }
  return nullptr;
}

bool TJ_AnswerCards::drag(Node* card, Vec2 p, const Node* gap, int right) const {
  card->setPosition(p);
  if (!gap || !gap->boundingBox().containsPoint(p) || card->userInt() != right) return false;
  AudioEngine::instance().playEffect(kBackSound);
  card->setPosition(gap->position());
  return true;
}

void TJ_AnswerCards::sendHome(Node* card) const {
  // A tag below firstTag_ wraps to a huge size_t, so one comparison rejects both ends.
  size_t slot = static_cast<size_t>(card->tag() - firstTag_);
  if (slot < slots_.size()) card->setPosition(slots_[slot]);
  AudioEngine::instance().playEffect(kBackSound);
}
