// SPDX-License-Identifier: MIT
#include "StraightToGame.h"

#include "GameManager.h"
#include "core/Director.h"
#include "core/GLView.h"

namespace gametest {

bool StraightToGame::applicationDidFinishLaunching() {
  rex::Director& director = rex::Director::instance();
  if (rex::GLView* view = director.glView())
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, kScreenPolicy);
  director.setAnimationInterval(1.0 / 60);
  // The department is set before game_.scene() builds the scene, so that it is already in place
  // for whatever the game reads while being created.
  GameManager::shareGameManger()->setGameIndex(game_.department);
  director.runWithScene(game_.scene());
  return true;
}

}  // namespace gametest
