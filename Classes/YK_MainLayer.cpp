// SPDX-License-Identifier: MIT
#include "YK_MainLayer.h"

#include <cstdio>

#include "DoorLayer.h"
#include "GameManager.h"
#include "LayerFactory.h"
#include "Navigation.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "coach/DepartmentCoach.h"
#include "coach/HintHand.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "core/Transition.h"
#include "io/GeometryText.h"
#include "io/PlistReader.h"
#include "io/SpriteFrameCache.h"
#include "io/TextureCache.h"
#include "scene/Animation.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Builds the department screen from what the registry gives for the current department: scenery at
// once, then the tray and game buttons after a pause. The entry reason decides whether the pain
// animation plays first. A touch is tried on the back button, then the game buttons, then the
// dinosaur; a button pulses before goBack or goNext runs. Both of these, and the back key through
// goBack, share leaving_, so only one scene change is started.
constexpr float kPainDelaySeconds = 1.0f;         // the dinosaur winces this long after entry
constexpr float kChoicesAfterPainSeconds = 2.5f;  // then the buttons come up
constexpr float kChoicesOnReturnSeconds = 2.0f;   // back from a mini-game: buttons only
constexpr float kFrameSeconds = 1.0f / 12;        // pain animation, per frame
constexpr float kSlideSeconds = 0.5f;
constexpr float kTrayStartY = -53, kTrayEndY = 77;
constexpr float kButtonStartY = -50;
constexpr float kPulseSeconds = 0.2f;
constexpr float kCrossFadeSeconds = 0.5f;
constexpr int kDoorZOrder = 1;

std::string sheetName(const std::string& animation) {
  return animation + "_an.plist";
}

// "yake_07.png": the sheet's frames are numbered from 1 with two digits.
std::string frameName(const std::string& animation, int k) {
  // Sixteen bytes fit any positive frame number: underscore, up to ten digits, ".png" and the
  // closing zero.
  char number[16];
  std::snprintf(number, sizeof number, "_%02d.png", k);
  return animation + number;
}
}  // namespace

RefPtr<YK_MainLayer> YK_MainLayer::create() {
  return createLayer<YK_MainLayer>();
}

RefPtr<Scene> YK_MainLayer::sceneWithID(int entryReason) {
  auto scene = Scene::create();
  if (auto layer = create()) {
    // Kept by the layer itself: a scene built later must not change how this one starts.
    layer->entryReason_ = entryReason;
    // The reason is already set at this point, because onEnter chooses its sequence by it.
    scene->addChild(layer);
  }
  if (auto doors = DoorLayer::create()) scene->addChild(doors, kDoorZOrder);
  return scene;
}

bool YK_MainLayer::init() {
  setKeypadEnabled(true);
  visibleSize_ = Director::instance().visibleSize();
  visibleOrigin_ = Director::instance().visibleOrigin();
  return true;
}

void YK_MainLayer::onEnter() {
  Layer::onEnter();
  addScenery();
  // From the corridor the dinosaur winces after 1 second and the buttons come at 3.5; on any other
  // entry they come at 2 seconds without the wince.
  if (entryReason_ == static_cast<int>(EntryReason::FromCorridor)) {
    runAction(Sequence::create({DelayTime::create(kPainDelaySeconds),
                                CallFunc::create([this] { dinosaurAnimation(); }),
                                DelayTime::create(kChoicesAfterPainSeconds),
                                CallFunc::create([this] { showChoices(); })}));
  } else {
    runAction(Sequence::create(
        {DelayTime::create(kChoicesOnReturnSeconds), CallFunc::create([this] { showChoices(); })}));
  }
  // Touch is on before the buttons exist; the touch handler passes over tags that have no child
  // yet, so back and the dinosaur already respond.
  setTouchEnabled(true);
  HintHand::attach(this, makeCoach<DepartmentCoach>(), HintHand::kScreenIdleSeconds);
}

void YK_MainLayer::addScenery() {
  GameManager* registry = GameManager::shareGameManger();
  const float w = visibleSize_.width, h = visibleSize_.height;
  const float ox = visibleOrigin_.x, oy = visibleOrigin_.y;
  if (auto background = Sprite::create("Se_" + registry->getGameScene() + "_bg.png")) {
    background->setPosition(ox + w * 0.5f, oy + h * 0.5f);
    addChild(background);
  }
  if (auto back = Sprite::create("Se_back.png")) {
    back->setPosition(ox + 60, oy + h - 60);
    addChild(back, 0, kBackTag);
  }
  const std::string animation = registry->getAnimationName();
  // Kept in a field so that onExit removes the sheet loaded here, even if the registry names
  // another animation by then.
  sheet_ = sheetName(animation);
  SpriteFrameCache::instance().addSpriteFramesWithFile(sheet_);
  // The first frame comes out of the sheet, so the sheet has to be loaded before this.
  if (auto dinosaur = Sprite::createWithSpriteFrameName(frameName(animation, 1))) {
    // The animation points are design coordinates: no visible origin is added.
    dinosaur->setPosition(registry->getAniPoint());
    addChild(dinosaur, 0, kDinosaurTag);
  }
}

void YK_MainLayer::onExit() {
  SpriteFrameCache::instance().removeSpriteFramesFromFile(sheet_);
  TextureCache::instance().removeUnusedTextures();
  Layer::onExit();
}

void YK_MainLayer::dinosaurAnimation() {
  GameManager* registry = GameManager::shareGameManger();
  const std::string animation = registry->getAnimationName();
  // The sheet's "frames" entry holds exactly the frames of the animation.
  const ValueMap sheet = PlistReader::dictionaryFromFile(sheetName(animation));
  const Value* entries = sheet.find("frames");
  // Without a "frames" entry the count is 0: no animation runs, but the pain sound still plays.
  const int count = entries ? int(entries->asMap().size()) : 0;
  std::vector<RefPtr<SpriteFrame>> frames;
  // Names are rebuilt from the number, so the frames play in numbered order whatever order the map
  // keeps. With 12 entries they run from _01 to _12, and a frame the cache lacks is left out.
  for (int k = 1; k <= count; ++k) {
    const std::string name = frameName(animation, k);
    log("%s", name.c_str());
    if (auto frame = SpriteFrameCache::instance().spriteFrameByName(name)) frames.push_back(frame);
  }
  Node* dinosaur = getChildByTag(kDinosaurTag);
  if (dinosaur && !frames.empty())
    dinosaur->runAction(Animate::create(Animation::create(frames, kFrameSeconds), true));
  AudioEngine::instance().playEffect("mp3/" + registry->getGameScene() + "_pain_sound.mp3");
}

void YK_MainLayer::showChoices() {
  addTray();
  addGameButtons();
}

void YK_MainLayer::addTray() {
  auto tray = Sprite::create("Se_frame.png");
  if (!tray) return;
  const float x = visibleOrigin_.x + visibleSize_.width * 0.5f;
  // The tray and the buttons rise from below the visible bottom to fixed design points.
  tray->setPosition(x, visibleOrigin_.y + kTrayStartY);
  addChild(tray);
  tray->runAction(MoveTo::create(kSlideSeconds, Vec2(x, kTrayEndY)));
}

void YK_MainLayer::addGameButtons() {
  GameManager* registry = GameManager::shareGameManger();
  const ValueVector rows = PlistReader::arrayFromFile(kPositionsFile);
  // Departments count from 1 and the plist's rows from 0, so department 3 reads row 2. An index
  // outside the file gives an empty list, and each game is then logged and gets no button.
  const int row = registry->gameIndex() - 1;
  // The conditional yields a temporary list, which this reference keeps alive to the end of the
  // method.
  const ValueVector& positions =
      (row >= 0 && row < int(rows.size())) ? rows[row].asVector() : ValueVector();
  const std::string code = registry->getGameScene();
  const int count = registry->getGameItemCount();
  for (int i = 0; i < count; ++i) {
    if (i >= int(positions.size())) {
      log("DEPARTMENT: %s has no button position for game %d", kPositionsFile, i + 1);
      continue;
    }
    // Game 0 has letter A, game 2 has letter C.
    auto button = Sprite::create("Se_" + code + "_" + char('A' + i) + "2.png");
    if (!button) continue;
    const Vec2 end = pointFromString(positions[i].asString());
    // The x is already the final one, so the button rises straight up.
    button->setPosition(end.x, visibleOrigin_.y + kButtonStartY);
    // The tag follows the game's index, not the number of buttons made, so a skipped game does not
    // shift the others.
    addChild(button, 0, kFirstButtonTag + i);
    button->runAction(MoveTo::create(kSlideSeconds, end));
  }
}

void YK_MainLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  if (touches.empty() || leaving_) return;
  const Vec2 t = touches.front()->location();
  if (Node* back = getChildByTag(kBackTag); back && back->boundingBox().containsPoint(t)) {
    pulse(back, [this] { goBack(); });
    AudioEngine::instance().playEffect(kButtonSound);
    // The pulse takes 0.4 seconds before goBack runs; with touch off, no second tap can queue
    // another action meanwhile.
    setTouchEnabled(false);
    return;
  }
  const int count = GameManager::shareGameManger()->getGameItemCount();
  for (int i = 0; i < count; ++i) {
    Node* button = getChildByTag(kFirstButtonTag + i);
    if (!button || !button->boundingBox().containsPoint(t)) continue;
    setTouchEnabled(false);
    AudioEngine::instance().playEffect(kButtonSound);
    // The index is captured by value and still counts from 0; goNext adds the 1.
    pulse(button, [this, game = BoxedInt::create(i)] { goNext(game); });
    return;
  }
  Node* dinosaur = getChildByTag(kDinosaurTag);
  // The dinosaur replays its animation only when no action runs on it, so repeated taps do not
  // stack animations or sounds.
  if (dinosaur && dinosaur->boundingBox().containsPoint(t) &&
      dinosaur->numberOfRunningActions() == 0)
    dinosaurAnimation();
}

void YK_MainLayer::pulse(Node* button, std::function<void()> then) {
  // The callback comes last in the sequence, once the button is back at scale 1.
  button->runAction(
      Sequence::create({ScaleTo::create(kPulseSeconds, 1.1f), ScaleTo::create(kPulseSeconds, 1.0f),
                        CallFunc::create(std::move(then))}));
}

void YK_MainLayer::goNext(RefPtr<BoxedInt> i) {
  // The back key can start leaving while a game button is still pulsing; the late callback then
  // must not replace the scene again.
  if (leaving_) return;
  // The registry counts games from 1.
  auto game = GameManager::shareGameManger()->getGameItemScene(i->value() + 1);
  if (!game) {
    // Not in this build yet (the registry said so in the log): the screen stays and listens.
    setTouchEnabled(true);
    return;
  }
  leaving_ = true;
  Director::instance().replaceScene(TransitionCrossFade::create(kCrossFadeSeconds, game));
}

void YK_MainLayer::goBack() {
  if (leaving_) return;
  leaving_ = true;
  Director::instance().replaceScene(
      TransitionCrossFade::create(kCrossFadeSeconds, Navigation::corridor()));
}

void YK_MainLayer::keyBackClicked() {
  if (back_.press()) goBack();
}

void YK_MainLayer::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  // A back press that came during the fade-in takes effect here, after the transition has ended.
  if (back_.release()) goBack();
}
