// SPDX-License-Identifier: MIT
#pragma once

namespace rex {

// The game's side of the application: the engine calls these on the main thread.
class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;
  // Set up the view and the director and run the first scene; false stops the launch.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace rex
