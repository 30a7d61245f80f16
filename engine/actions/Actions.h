// SPDX-License-Identifier: MIT
#pragma once

// The whole action module.
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "actions/ActionManager.h"
