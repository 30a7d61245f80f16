// SPDX-License-Identifier: MIT
#include "HelloWorld.h"

#include "HostCalls.h"
#include "LayerFactory.h"
#include "Navigation.h"
#include "ParentGate.h"
#include "TitleRex.h"
#include "actions/ActionInterval.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "core/Application.h"
#include "core/Director.h"
#include "core/Transition.h"
#include "io/TextureCache.h"
#include "io/UserDefault.h"
#include "scene/ControlButton.h"
#include "scene/Scale9Sprite.h"
#include "scene/Sprite.h"

using namespace rex;

namespace {
// Builds the title screen and routes its ways out: the corridor, the parent area and leaving the
// game. init() stores the visible rectangle first, since both button helpers position from it. The
// begin button changes scene at once, while the parent button only adds a ParentGate, whose
// callback changes scene later. Both scene changes share leaving_, so whichever starts first shuts
// out the other.
constexpr Size kBeginButtonSize{137, 139};
constexpr Size kParentButtonSize{128, 142};
constexpr float kParentButtonScale = 0.9f;
constexpr float kToCorridorSeconds = 0.5f;
constexpr float kToParentSeconds = 0.5f;
}  // namespace

RefPtr<HelloWorld> HelloWorld::create() {
  return createLayer<HelloWorld>();
}

RefPtr<Scene> HelloWorld::scene() {
  return sceneWithLayer<HelloWorld>();
}

// Any other code, an empty one included, gets the English picture.
const char* HelloWorld::titleImageFor(const std::string& language) {
  if (language == "fr") return "gameName_fr.png";
  if (language == "de") return "gameName_de.png";
  if (language == "es") return "gameName_es.png";
  return "gameName_en.png";
}

bool HelloWorld::init() {
  auto& director = Director::instance();
  visibleSize_ = director.visibleSize();
  visibleOrigin_ = director.visibleOrigin();
  setKeypadEnabled(true);
  const float w = visibleSize_.width, h = visibleSize_.height;
  const float ox = visibleOrigin_.x, oy = visibleOrigin_.y;

  if (auto background = Sprite::create("game_bg.png")) {
    background->setPosition(ox + w * 0.5f, oy + h * 0.5f);
    addChild(background);
    TitleRex::addTo(background.get());
  }
  addBeginButton();
  if (auto title = Sprite::create(titleImageFor(titleLanguage()))) {
    // With a visible height of 600 the title's centre sits 2 * 600 / 3 + 30 = 430 above the
    // origin.
    title->setPosition(ox + w * 0.5f, oy + 2 * h / 3 + 30);
    addChild(title);
  }
  AudioEngine::instance().playBackgroundMusic(kMusic, true);
  UserDefault::instance().setBoolForKey("blackGround", true);
  addParentButton();
  return true;
}

// A missing picture leaves the screen without this button; the rest of init() still runs.
void HelloWorld::addBeginButton() {
  auto texture = TextureCache::instance().addImage("beginButton.png");
  if (!texture) return;
  Size image = texture->contentSize();
  // The right and bottom 4-point strips of the picture are never shown.
  auto background =
      Scale9Sprite::create("beginButton.png", Rect(0, 0, image.width - 4, image.height - 4));
  if (!background) return;
  auto button = ControlButton::create(background);
  button->setPreferredSize(kBeginButtonSize);
  button->setPosition(visibleOrigin_.x + visibleSize_.width - 130, visibleOrigin_.y + 100);
  button->onTouchUpInside([this] { menuCloseCallback(); });
  // One cycle lasts 0.4 + 0.1 + 0.4 = 0.9 seconds. Each later cycle grows from the 0.9 scale the
  // previous one ended on, so the pulse repeats without a jump.
  button->runAction(RepeatForever::create(Sequence::create(
      {ScaleTo::create(0.4f, 1.1f), DelayTime::create(0.1f), ScaleTo::create(0.4f, 0.9f)})));
  addChild(button);
}

void HelloWorld::addParentButton() {
  auto texture = TextureCache::instance().addImage("parentButton.png");
  if (!texture) return;
  Size image = texture->contentSize();
  // The second rectangle is the stretchable middle: it leaves a 2-point border on each side, so a
  // picture 100 wide has its middle from x = 2 to 98.
  auto background = Scale9Sprite::create("parentButton.png", Rect(0, 0, image.width, image.height),
                                         Rect(2, 2, image.width - 4, image.height - 4));
  if (!background) return;
  auto button = ControlButton::create(background);
  button->setPreferredSize(kParentButtonSize);
  button->setScale(kParentButtonScale);
  button->setPosition(visibleOrigin_.x + visibleSize_.width / 10,
                      visibleOrigin_.y + visibleSize_.height - 100);
  button->onTouchUpInside([this] { openParent(); });
  addChild(button);
}

void HelloWorld::menuCloseCallback() {
  if (leaving_) return;
  leaving_ = true;
  AudioEngine::instance().playEffect(kButtonSound);
  Director::instance().replaceScene(
      TransitionCrossFade::create(kToCorridorSeconds, Navigation::corridor()));
}

void HelloWorld::openParent() {
  // The tag lookup keeps a second press from stacking another gate on the open one.
  if (leaving_ || getChildByTag(kGateTag)) return;
  AudioEngine::instance().playEffect(kButtonSound);
  // The parent area holds outward links: a grown-ups' question comes first.
  if (auto gate = ParentGate::create(titleLanguage(), [this] { goToParentArea(); }))
    addChild(gate, kGateZOrder, kGateTag);
}

void HelloWorld::goToParentArea() {
  // Tested again because the answer arrives later than the press that opened the question, and
  // another scene change may have started in between.
  if (leaving_) return;
  leaving_ = true;
  Director::instance().replaceScene(
      TransitionFade::create(kToParentSeconds, Navigation::parentArea(), Color3B{0, 0, 0}));
}

void HelloWorld::keyBackClicked() {
  // With the question showing, the back key only closes it.
  if (auto* gate = dynamic_cast<ParentGate*>(getChildByTag(kGateTag))) {
    gate->dismiss();
    return;
  }
  HostCalls::exitGame();
  // Logged whether or not the host had the method, since callActivity returns nothing to tell the
  // two apart.
  log("jni-java函数执行完毕");
}

std::string HelloWorld::titleLanguage() {
  return Application::instance().currentLanguageCode();
}

void HelloWorld::onExit() {
  TextureCache::instance().removeUnusedTextures();
  Layer::onExit();
}
