// SPDX-License-Identifier: MIT
#include "GameRegistry.h"

#include <cstring>

#include "BF/WardCoach.h"
#include "BF/WardLayer.h"
#include "GK/OrthopedicCoach.h"
#include "GK/OrthopedicLayer.h"
#include "JZ/JZ_CleanWoundCoach.h"
#include "JZ/JZ_CleanWoundLayer.h"
#include "JZ/JZ_InjectCoach.h"
#include "JZ/JZ_InjectLayer.h"
#include "JZ/JZ_NoseCoach.h"
#include "JZ/JZ_NoseLayer.h"
#include "JZ/JZ_ThornCoach.h"
#include "JZ/JZ_ThornLayer.h"
#include "JZ/JZ_VirusCoach.h"
#include "JZ/JZ_VirusLayer.h"
#include "NEK/NEK_InflamCoach.h"
#include "NEK/NEK_InflamLayer.h"
#include "NEK/NEK_MatchCoach.h"
#include "NEK/NEK_MatchLayer.h"
#include "NEK/NEK_MazeCoach.h"
#include "NEK/NEK_MazeLayer.h"
#include "NK/NK_GutCoach.h"
#include "NK/NK_GutGameLayer.h"
#include "NK/NK_PuzzleCoach.h"
#include "NK/NK_PuzzleLayer.h"
#include "NK/NK_StomachTreatCoach.h"
#include "NK/NK_StomachTreatLayer.h"
#include "NK/NK_VomitCoach.h"
#include "NK/NK_VomitLayer.h"
#include "TJ/TJ_BloodPresureCoach.h"
#include "TJ/TJ_BloodPresureLayer.h"
#include "TJ/TJ_HeartRateCoach.h"
#include "TJ/TJ_HeartRateLayer.h"
#include "TJ/TJ_HeightCoach.h"
#include "TJ/TJ_HeightLayer.h"
#include "TJ/TJ_WeightCoach.h"
#include "TJ/TJ_WeightLayer.h"
#include "YK/YK_CorrectionCoach.h"
#include "YK/YK_CorrectionLayer.h"
#include "YK/YK_FilingCoach.h"
#include "YK/YK_FilingLayer.h"
#include "YK2/YK2_ColorBlindCoach.h"
#include "YK2/YK2_ColorBlindLayer.h"
#include "YK2/YK2_EyeDropCoach.h"
#include "YK2/YK2_EyeDropLayer.h"
#include "YK2/YK2_GlassesCoach.h"
#include "YK2/YK2_GlassesLayer.h"
#include "YK2/YK2_SightCoach.h"
#include "YK2/YK2_SightLayer.h"

namespace {

// A game that is not built yet has no scene; its button on the department screen then does
// nothing. Building one is setting its `scene`.
const GameEntry kGames[] = {
    {.department = 1,
     .game = 1,
     .className = "YK_FilingLayer",
     .scene = &YK_FilingLayer::scene,
     .coach = makeCoach<YK_FilingCoach>,
     .frame = {.backButtonTag = 17, .applauseOnCompletion = false, .touchGoesOnAfterBack = true}},
    {.department = 1,
     .game = 2,
     .className = "YK_CorrectionLayer",
     .scene = &YK_CorrectionLayer::scene,
     .coach = makeCoach<YK_CorrectionCoach>,
     .frame = {.backButtonTag = 104, .applauseOnCompletion = false, .touchGoesOnAfterBack = true}},
    {.department = 2,
     .game = 1,
     .className = "NEK_MatchLayer",
     .scene = &NEK_MatchLayer::scene,
     .coach = makeCoach<NEK_MatchCoach>,
     .frame = {.backButtonTag = 9, .applauseOnCompletion = false},
     .physics = true},
    {.department = 2,
     .game = 2,
     .className = "NEK_MazeLayer",
     .scene = &NEK_MazeLayer::scene,
     .coach = makeCoach<NEK_MazeCoach>,
     // The third ball out applauds; the button lies above the maze, the overlay under it.
     .frame = {.backButtonTag = 3,
               .overlayZOrder = 10,
               .applauseOnCompletion = false,
               .backButtonZOrder = 100},
     .physics = true},
    {.department = 2,
     .game = 3,
     .className = "NEK_InflamLayer",
     .scene = &NEK_InflamLayer::scene,
     .coach = makeCoach<NEK_InflamCoach>,
     .frame = {.backButtonTag = 6, .applauseOnCompletion = false, .touchGoesOnAfterBack = true}},
    {.department = 3,
     .game = 0,
     .className = "OrthopedicLayer",
     .scene = &OrthopedicLayer::scene,
     .coach = makeCoach<OrthopedicCoach>,
     .frame = {.backButtonTag = 16}},
    {.department = 4,
     .game = 0,
     .className = "WardLayer",
     .scene = &WardLayer::scene,
     .coach = makeCoach<WardCoach>,
     .frame = {.backButtonTag = 34, .touchGoesOnAfterBack = true}},
    {.department = 5,
     .game = 1,
     .className = "JZ_VirusLayer",
     .scene = &JZ_VirusLayer::scene,
     .coach = makeCoach<JZ_VirusCoach>,
     .frame = {.backButtonTag = 21, .applauseOnCompletion = false, .touchGoesOnAfterBack = true}},
    {.department = 5,
     .game = 2,
     .className = "JZ_CleanWoundLayer",
     .scene = &JZ_CleanWoundLayer::scene,
     .coach = makeCoach<JZ_CleanWoundCoach>,
     .frame = {.backButtonTag = 4, .touchGoesOnAfterBack = true},
     .physics = true},
    {.department = 5,
     .game = 3,
     .className = "JZ_NoseLayer",
     .scene = &JZ_NoseLayer::scene,
     .coach = makeCoach<JZ_NoseCoach>,
     .frame = {.backButtonTag = 8},
     .physics = true},
    {.department = 5,
     .game = 4,
     .className = "JZ_InjectLayer",
     .scene = &JZ_InjectLayer::scene,
     .coach = makeCoach<JZ_InjectCoach>,
     .frame = {.backButtonTag = 5, .touchGoesOnAfterBack = true},
     .physics = true},
    {.department = 5,
     .game = 5,
     .className = "JZ_ThornLayer",
     .scene = &JZ_ThornLayer::scene,
     .coach = makeCoach<JZ_ThornCoach>,
     .frame = {.backButtonTag = 2},
     .physics = true},
    {.department = 6,
     .game = 1,
     .className = "YK2_SightLayer",
     .scene = &YK2_SightLayer::scene,
     .coach = makeCoach<YK2_SightCoach>,
     .frame = {.backButtonTag = 11}},
    {.department = 6,
     .game = 2,
     .className = "YK2_GlassesLayer",
     .scene = &YK2_GlassesLayer::scene,
     .coach = makeCoach<YK2_GlassesCoach>,
     .frame = {.backButtonTag = 5}},
    {.department = 6,
     .game = 3,
     .className = "YK2_EyeDropLayer",
     .scene = &YK2_EyeDropLayer::scene,
     .coach = makeCoach<YK2_EyeDropCoach>,
     .frame = {.backButtonTag = 7}},
    {.department = 6,
     .game = 4,
     .className = "YK2_ColorBlindLayer",
     .scene = &YK2_ColorBlindLayer::scene,
     .coach = makeCoach<YK2_ColorBlindCoach>,
     .frame = {.backButtonTag = 99}},
    {.department = 7,
     .game = 1,
     .className = "NK_VomitLayer",
     .scene = &NK_VomitLayer::scene,
     .coach = makeCoach<NK_VomitCoach>,
     .frame = {.backButtonTag = 3},
     .physics = true},
    {.department = 7,
     .game = 2,
     .className = "NK_PuzzleLayer",
     .scene = &NK_PuzzleLayer::scene,
     .coach = makeCoach<NK_PuzzleCoach>,
     .frame = {.backButtonTag = 16},
     .physics = true},
    {.department = 7,
     .game = 3,
     .className = "NK_StomachTreatLayer",
     .scene = &NK_StomachTreatLayer::scene,
     .coach = makeCoach<NK_StomachTreatCoach>,
     .frame = {.backButtonTag = 0},
     .physics = true},
    {.department = 7,
     .game = 4,
     .className = "NK_GutGameLayer",
     .scene = &NK_GutGameLayer::scene,
     .coach = makeCoach<NK_GutCoach>,
     .frame = {.backButtonTag = 11},
     .physics = true},
    {.department = 8,
     .game = 1,
     .className = "TJ_HeightLayer",
     .scene = &TJ_HeightLayer::scene,
     .coach = makeCoach<TJ_HeightCoach>,
     .frame = {.backButtonTag = 17}},
    {.department = 8,
     .game = 2,
     .className = "TJ_WeightLayer",
     .scene = &TJ_WeightLayer::scene,
     .coach = makeCoach<TJ_WeightCoach>,
     .frame = {.backButtonTag = 6}},
    {.department = 8,
     .game = 3,
     .className = "TJ_HeartRateLayer",
     .scene = &TJ_HeartRateLayer::scene,
     .coach = makeCoach<TJ_HeartRateCoach>,
     .frame = {.backButtonTag = 5}},
    {.department = 8,
     .game = 4,
     .className = "TJ_BloodPresureLayer",
     .scene = &TJ_BloodPresureLayer::scene,
     .coach = makeCoach<TJ_BloodPresureCoach>,
     .frame = {.backButtonTag = 2, .overlayZOrder = 120}},
};

}  // namespace

// A view of the table itself, in table order and including games that have no scene yet. Nothing
// is copied, and the table lives as long as the program, so the span and pointers to its rows stay
// valid.
std::span<const GameEntry> GameRegistry::all() {
  return kGames;
}

// Each call builds a new list, in table order. The list belongs to the caller, but its pointers
// lead into the constant table, so they may be kept after the list is gone.
std::vector<const GameEntry*> GameRegistry::built() {
  std::vector<const GameEntry*> out;
  for (const GameEntry& e : kGames)
    if (e.built()) out.push_back(&e);
  return out;
}

// Returns the first row that fits, or null. find(6, 3) gives YK2_EyeDropLayer, find(3, 7) gives
// OrthopedicLayer because its row has game 0, and find(5, 6) gives null since department 5 stops
// at game 5. A row comes back even when its game has no scene, so a caller must test `scene`
// before calling it, as GameManager::getGameItemScene() does.
const GameEntry* GameRegistry::find(int department, int gameNumber) {
  for (const GameEntry& e : kGames) {
    // A row with game 0 takes every number that reaches it, so it has to be its department's only
    // row; rows of that department placed after it would never be found.
    if (e.department != department) continue;
    // Orthopedics and the ward have one game that answers to any game number.
    if (e.game == 0 || e.game == gameNumber) return &e;
  }
  // Reached for an unknown department, and for a number that a department with numbered games does
  // not have. Asking department 2 for game 0 also ends here, because 0 is a wildcard only in the
  // table, not in the question.
  return nullptr;
}

// Finds a row by the exact class name, with upper and lower case kept apart: "WardLayer" finds
// department 4, "wardlayer" finds nothing. The text is compared and not the pointer, so a name
// built at run time works too.
const GameEntry* GameRegistry::findClass(const char* className) {
  // A null name is stopped before strcmp, which must not be given one. The row's own name is not
  // tested, so each row of the table has to set className.
  for (const GameEntry& e : kGames)
    if (className && std::strcmp(e.className, className) == 0) return &e;
  return nullptr;
}

// Goes from a scene function back to its row by comparing addresses; the function is not called
// and no scene is made. If two rows shared one function, the first would be returned.
const GameEntry* GameRegistry::findByScene(GameEntry::SceneFactory scene) {
  // The null test matters because a game that is not built has a null scene: without it, asking
  // for null would return the first such row as if it matched.
  for (const GameEntry& e : kGames)
    if (scene && e.scene == scene) return &e;
  return nullptr;
}

// Counts a department's rows whether or not their games are built; hasBuiltGame() answers for the
// built ones. Department 5 gives 5, department 3 gives 1 although its game answers to any number,
// and an unknown department gives 0.
int GameRegistry::gameCount(int department) {
  int n = 0;
  // The comparison is worth 1 or 0, so adding it counts the matching rows.
  for (const GameEntry& e : kGames) n += e.department == department;
  return n;
}

// True as soon as one game of the department is built, and false for an unknown department. It
// makes the whole list from built() on each call, so a caller that asks often may want to keep the
// answer.
bool GameRegistry::hasBuiltGame(int department) {
  // The list is a temporary that lasts until the loop ends, and its entries point into the table.
  for (const GameEntry* e : built())
    if (e->department == department) return true;
  return false;
}
