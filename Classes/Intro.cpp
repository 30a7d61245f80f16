// SPDX-License-Identifier: MIT
#include "Intro.h"

#include "LayerFactory.h"
#include "Navigation.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "core/Director.h"
#include "core/Transition.h"
#include "scene/Sprite.h"

using namespace rex;

// Shows the launch picture, then moves to the title screen on a timer that starts when the layer
// enters, not when it is built. The timer does not depend on the picture, so the title is reached
// even if the picture fails to load.
RefPtr<Intro> Intro::create() {
  return createLayer<Intro>();
}

RefPtr<Scene> Intro::scene() {
  return sceneWithLayer<Intro>();
}

bool Intro::init() {
  auto& director = Director::instance();
  Size size = director.visibleSize();
  Vec2 origin = director.visibleOrigin();
  if (auto splash = Sprite::create("Default-Landscape.png")) {
    splash->setPosition(origin.x + size.width * 0.5f, origin.y + size.height * 0.5f);
    addChild(splash);
  }
  return true;
}

void Intro::onEnter() {
  runAction(Sequence::create(
      {DelayTime::create(kSplashSeconds), CallFunc::create([this] { transitionScene(); })}));
  Layer::onEnter();
}

void Intro::transitionScene() {
  // The title scene is built here, after the delay, so the fade ends about 2 + 1 = 3 seconds after
  // entry.
  Director::instance().replaceScene(TransitionFade::create(kFadeSeconds, Navigation::title()));
}
