// SPDX-License-Identifier: MIT
#pragma once

// Every scene transition, for one include.
#include "core/TransitionCrossFade.h"
#include "core/TransitionFade.h"
#include "core/TransitionScene.h"
