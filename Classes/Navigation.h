// SPDX-License-Identifier: MIT
#pragma once

#include "EntryReason.h"
#include "base/RefPtr.h"
#include "scene/Scene.h"

// The screens a screen or a mini-game leads to. They reach one another only through here, so
// that no screen or game includes another (the department screen builds the games, and the
// games lead back to it). The transitions stay with the callers: each road has its own.
class Navigation {
 public:
  static rex::RefPtr<rex::Scene> title();
  static rex::RefPtr<rex::Scene> parentArea();
  static rex::RefPtr<rex::Scene> corridor();
  static rex::RefPtr<rex::Scene> department(EntryReason reason);
  // The boxed reason a game hands over; a reason outside 0..2 is passed on as it is.
  static rex::RefPtr<rex::Scene> department(int reason);
};
