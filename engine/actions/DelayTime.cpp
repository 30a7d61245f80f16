// SPDX-License-Identifier: MIT
#include "actions/DelayTime.h"

namespace rex {

RefPtr<DelayTime> DelayTime::create(float duration) {
  return RefPtr<DelayTime>(new DelayTime(duration));
}

}  // namespace rex
