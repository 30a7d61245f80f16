// SPDX-License-Identifier: MIT
#include "ShellTest.h"

#include <map>
#include <sstream>

#include "HelloWorld.h"
#include "ParentGate.h"
#include "VisibleRect.h"
#include "scene/Node.h"

using namespace rex;
using nlohmann::json;

namespace {
// Boots the headless game and moves it from screen to screen by input, checking at each stop that
// the expected screen runs. boot() comes first, since the other steps use its host; toTitle()
// calls it if there is none. The gate helpers read the question from its label, work out the sum
// from the number words and tap the matching keys. An ASSERT in a helper ends that helper alone,
// and the calling test goes on.
constexpr double kLongestScreenChange = 1.5;  // the splash's fade is the longest, 1.0 s
}  // namespace

// boundingBox() is given in the parent's space, so the parent's transform is applied and not the
// node's own. A node without a parent keeps its box as it is.
Rect worldBox(Node* node) {
  Node* parent = node->parent();
  const Rect box = node->boundingBox();
  return parent ? parent->nodeToWorldTransform().applyToRect(box) : box;
}

Vec2 centre(const Rect& r) {
  return {r.midX(), r.midY()};
}

void ShellTest::boot(const Boot& options) {
  // The old game goes before the new one is built, and the trail is emptied with it, so marks from
  // an earlier boot no longer apply.
  host_.reset();
  trail_.clear();
  // Kept because answerGate() needs the language later.
  options_ = options;
  // VisibleRect keeps the first rectangle it reads, which could belong to an earlier boot's frame
  // size.
  VisibleRect::resetForTests();
  HeadlessOptions host;
  if (!options.firstRoot.empty()) host.resourceRoots.push_back(options.firstRoot);
  host.resourceRoots.push_back(shell_fixture::root());
  host.seed = options.seed;
  host.language = options.language;
  host.frameWidth = options.frameWidth;
  host.frameHeight = options.frameHeight;
  host_ = std::make_unique<HeadlessHost>(host);
}

void ShellTest::settle() {
  // The limit of 600 frames turns a transition that never ends into a failure instead of a hang.
  for (int i = 0; i < 600 && host_->isTransitioning(); ++i) frames(1);
  ASSERT_FALSE(host_->isTransitioning());
}

void ShellTest::toTitle() {
  if (!host_) boot();
  // Two seconds of splash and its 1.0 s fade end at about 3.0 s, inside the 3.5 s waited.
  wait(2.0 + kLongestScreenChange);
  settle();
  ASSERT_EQ(running(), "HelloWorld");
}

void ShellTest::toCorridor() {
  toTitle();
  Node* begin = byImage("beginButton.png");
  ASSERT_NE(begin, nullptr);
  tap(begin);
  frames(1);
  settle();
  ASSERT_EQ(running(), "SecondScene");
}

void ShellTest::openGate() {
  Node* parentButton = byImage("parentButton.png");
  ASSERT_NE(parentButton, nullptr);
  tap(parentButton);
  ASSERT_NE(byTags({HelloWorld::kGateTag}), nullptr);
}

std::string ShellTest::gateQuestion() const {
  Node* question = byTags({HelloWorld::kGateTag, ParentGate::kQuestionTag});
  return question ? question->text() : std::string();
}

void ShellTest::answerGate(bool right) {
  const std::vector<int> numbers = numbersIn(gateQuestion(), options_.language);
  ASSERT_EQ(numbers.size(), 2u) << gateQuestion();
  std::string answer = std::to_string(numbers[0] + numbers[1]);
  // Raises the last digit by one, with 9 wrapping to 0, so 12 becomes 13 and 9 becomes 0. The
  // length stays the same, so as many keys are tapped as for the right answer.
  if (!right) answer.back() = char('0' + (answer.back() - '0' + 1) % 10);
  Node* gate = byTags({HelloWorld::kGateTag});
  for (size_t typed = 0; typed < answer.size(); ++typed) {
    const std::string digit(1, answer[typed]);
    // A key is found by its label, two levels below the gate. Exactly one may match, or the tap
    // could go to another node showing the same digit.
    auto keys = host_->findNodes(
        [&](Node& n) { return n.text() == digit && n.parent() && n.parent()->parent() == gate; });
    ASSERT_EQ(keys.size(), 1u) << digit;
    tap(keys[0]);
    // The field shows the digits so far; the last one closes or passes the question.
    if (typed + 1 < answer.size()) {
      EXPECT_EQ(byTags({HelloWorld::kGateTag, ParentGate::kTypedTag})->text(),
                answer.substr(0, typed + 1));
    }
  }
}

void ShellTest::tap(Node* node) {
  ASSERT_NE(node, nullptr);
  tap(centre(worldBox(node)));
}

Node* ShellTest::byImage(const std::string& image) const {
  auto found = host_->findByImage(image);
  return found.empty() ? nullptr : found.front();
}

Node* ShellTest::byClass(const std::string& className) const {
  auto found = host_->findNodes([&](Node& n) { return className == n.className(); });
  return found.empty() ? nullptr : found.front();
}

std::vector<int> numbersIn(const std::string& question, const std::string& language) {
  static const std::map<std::string, std::vector<std::string>> kWords = {
      {"en", {"two", "three", "four", "five", "six", "seven", "eight", "nine"}},
      {"fr", {"deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf"}},
      {"de", {"zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"}},
      {"es", {"dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"}},
  };
  auto words = kWords.find(language);
  // Other languages are read with the English words, because their question is asked in English.
  const auto& list = words != kWords.end() ? words->second : kWords.at("en");
  std::string cleaned = question;
  // Words are compared whole, so "five?" would not match until its mark is a space. The two-byte
  // string is the UTF-8 form of the opening Spanish question mark.
  for (const std::string mark : {"?", "\xC2\xBF", ":"}) {
    for (size_t at; (at = cleaned.find(mark)) != std::string::npos;)
      cleaned.replace(at, mark.size(), " ");
  }
  std::vector<int> numbers;
  std::istringstream in(cleaned);
  for (std::string word; in >> word;) {
    for (size_t k = 0; k < list.size(); ++k)
      if (word == list[k]) numbers.push_back(int(k) + 2);
  }
  return numbers;
}
