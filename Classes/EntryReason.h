// SPDX-License-Identifier: MIT
#pragma once

// Why the department screen comes up: its dinosaur winces only for a patient new from the
// corridor. The values are the ones the department screen is handed.
enum class EntryReason {
  FromCorridor = 0,
  Left = 1,       // the player left a mini-game
  Completed = 2,  // a mini-game was completed
};
