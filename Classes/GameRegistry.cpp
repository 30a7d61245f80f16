// SPDX-License-Identifier: MIT
#include "GameRegistry.h"

#include <cstring>

#include "NEK/NEK_MazeCoach.h"
#include "NEK/NEK_MazeLayer.h"
#include "TJ/TJ_HeightCoach.h"
#include "TJ/TJ_HeightLayer.h"
#include "YK/YK_FilingCoach.h"
#include "YK/YK_FilingLayer.h"

namespace {

// Mini-games not built yet have no scene function; the department screen then stays put.
const GameEntry kGames[] = {
    {1, 1, "YK_FilingLayer", &YK_FilingLayer::scene, makeCoach<YK_FilingCoach>},
    {1, 2, "YK_CorrectionLayer", nullptr},
    {2, 1, "NEK_MatchLayer", nullptr},
    {2, 2, "NEK_MazeLayer", &NEK_MazeLayer::scene, makeCoach<NEK_MazeCoach>},
    {2, 3, "NEK_InflamLayer", nullptr},
    {3, 0, "OrthopedicLayer", nullptr},
    {4, 0, "WardLayer", nullptr},
    {5, 1, "JZ_VirusLayer", nullptr},
    {5, 2, "JZ_CleanWoundLayer", nullptr},
    {5, 3, "JZ_NoseLayer", nullptr},
    {5, 4, "JZ_InjectLayer", nullptr},
    {5, 5, "JZ_ThornLayer", nullptr},
    {6, 1, "YK2_SightLayer", nullptr},
    {6, 2, "YK2_GlassesLayer", nullptr},
    {6, 3, "YK2_EyeDropLayer", nullptr},
    {6, 4, "YK2_ColorBlindLayer", nullptr},
    {7, 1, "NK_VomitLayer", nullptr},
    {7, 2, "NK_PuzzleLayer", nullptr},
    {7, 3, "NK_StomachTreatLayer", nullptr},
    {7, 4, "NK_GutGameLayer", nullptr},
    {8, 1, "TJ_HeightLayer", &TJ_HeightLayer::scene, makeCoach<TJ_HeightCoach>},
    {8, 2, "TJ_WeightLayer", nullptr},
    {8, 3, "TJ_HeartRateLayer", nullptr},
    {8, 4, "TJ_BloodPresureLayer", nullptr},
};

}  // namespace

const GameEntry* GameRegistry::find(int department, int gameNumber) {
  for (const GameEntry& e : kGames) {
    if (e.department != department) continue;
    // Orthopedics and the ward have one game that answers to any game number.
    if (e.game == 0 || e.game == gameNumber) return &e;
  }
  return nullptr;
}

const GameEntry* GameRegistry::findClass(const char* className) {
  for (const GameEntry& e : kGames) {
    if (className && std::strcmp(e.className, className) == 0) return &e;
  }
  return nullptr;
}
