// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "base/Geometry.h"
#include "base/RefPtr.h"
#include "scene/Layer.h"

namespace rex {
class Label;
class Touch;
}  // namespace rex

// The grown-ups' question in front of the parent area: a sum of two numbers from 2 to 9, asked
// in words in the device language and answered on a row of digit keys. A right answer calls the
// owner back; a wrong one, the close cross or a touch outside the card closes the question. It
// swallows every touch while it is open.
class ParentGate : public rex::Layer {
 public:
  static constexpr int kSmallest = 2, kLargest = 9;
  // Beats the title's push buttons, so nothing under the question answers while it is open.
  static constexpr int kTouchPriority = -1000;
  // The labels of the question and of the digits typed so far.
  static constexpr int kQuestionTag = 1;
  static constexpr int kTypedTag = 2;
  // The grown-up's close cross at the card's corner.
  static constexpr int kCloseTag = 3;

  // A new question (a fresh draw every time); `onPassed` runs once, on the right answer.
  static rex::RefPtr<ParentGate> create(const std::string& language,
                                        std::function<void()> onPassed);
  // "For grown-ups: what is seven plus five?" in English, French, German or Spanish (any other
  // language: English).
  static std::string question(const std::string& language, int first, int second);

  // Closes the question (a wrong answer, or the back key through the owner).
  void dismiss();

  bool onTouchBegan(rex::Touch* touch) override;
  const char* className() const override { return "ParentGate"; }

 private:
  bool init(const std::string& language, std::function<void()> onPassed);
  void addCard();
  void addKeys();
  void addCloseCross();
  void press(int digit);

  rex::Vec2 centre_;  // of the visible area: the card's place
  std::function<void()> onPassed_;
  std::string answer_;  // the right sum as decimal digits
  std::string typed_;
  rex::Label* typedLabel_ = nullptr;  // owned by the scene graph, a child of this layer
  rex::Node* keys_[10] = {};
  rex::Node* card_ = nullptr;
  rex::Node* close_ = nullptr;
  bool answered_ = false;
};
