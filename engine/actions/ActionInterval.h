// SPDX-License-Identifier: MIT
#pragma once

// Every timed action, for one include.
#include "actions/Action.h"
#include "actions/ActionEase.h"
#include "actions/Animate.h"
#include "actions/Blink.h"
#include "actions/DelayTime.h"
#include "actions/FadeTo.h"
#include "actions/MoveBy.h"
#include "actions/MoveTo.h"
#include "actions/ProgressFromTo.h"
#include "actions/Repeat.h"
#include "actions/RepeatForever.h"
#include "actions/RotateBy.h"
#include "actions/RotateTo.h"
#include "actions/ScaleBy.h"
#include "actions/ScaleTo.h"
#include "actions/Sequence.h"
#include "actions/Spawn.h"
