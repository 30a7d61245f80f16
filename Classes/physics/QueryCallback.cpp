// SPDX-License-Identifier: MIT
#include "QueryCallback.h"

// Skips fixtures that miss the point; returning false ends the world's query at the first hit.
bool QueryCallback::ReportFixture(b2Fixture* fixture) {
  if (fixture->GetBody()->GetType() != b2_dynamicBody || !fixture->TestPoint(point_)) return true;
  fixture_ = fixture;
  return false;
}
