// SPDX-License-Identifier: MIT
#pragma once

// Every instant action, for one include.
#include "actions/Action.h"
#include "actions/CallFunc.h"
