// SPDX-License-Identifier: MIT
#include "AppDelegate.h"

#include "Intro.h"
#include "audio/AudioEngine.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "io/UserDefault.h"

using rex::AudioEngine;
using rex::Director;

// Brings the game up on the splash scene and ties animation and sound to the application's
// lifecycle. Without a view the design resolution is skipped, yet the director is still set up and
// the scene still runs.
bool AppDelegate::applicationDidFinishLaunching() {
  auto& director = Director::instance();
  rex::GLView* view = director.glView();
  if (view) view->setDesignResolutionSize(kDesignWidth, kDesignHeight, kScreenPolicy);
  director.setDisplayStats(false);
  director.setDepthTest(false);
  director.setAnimationInterval(1.0 / 60);
  director.runWithScene(Intro::scene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  Director::instance().stopAnimation();
  // Music and effects are paused separately because they return separately: effects resume every
  // time, music only under a stored key.
  AudioEngine::instance().pauseBackgroundMusic();
  AudioEngine::instance().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
  Director::instance().startAnimation();
  // The corridor and every department clear the key, so music resumes only on the title.
  if (rex::UserDefault::instance().getBoolForKey("blackGround"))
    AudioEngine::instance().resumeBackgroundMusic();
  AudioEngine::instance().resumeAllEffects();
}
