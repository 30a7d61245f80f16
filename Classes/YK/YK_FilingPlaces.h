// SPDX-License-Identifier: MIT
#pragma once

#include <iterator>

#include "base/Geometry.h"
#include "layout/YK_filing.h"

// The cavity filling's fixed points, tags and instrument hit points, in design points of the
// 1136 x 640 layer (absolute, no visible origin added unless a name says "from the centre").
namespace yk_filing {

// Tags by which the layer finds its sprites again.
enum Tag {
  kFaceTag = 0,  // the open face, or the shut one while the mouth is closed
  kLeftPupilTag = 2,
  kRightPupilTag = 3,
  kBrushTag = 4,
  kGunTag = 5,
  kPipeTag = 6,
  kDrillTag = 7,
  kDrillHeadTag = 8,
  kUpperTeethTag = 9,
  kLowerTeethTag = 10,
  kCavityTag = 11,
  kTubeTag = 13,
  kPlungerTag = 14,
  kFillingTag = 15,
  kLampTag = 16,
  kBackTag = 17,
  kPoolTag = 18,
  kFirstGermTag = 100,  // the germ on slot s has tag 100 + s
};

enum class Phase { Brush, WaterGun, Pipe, Drill, Filler, Lamp };

// The points the pictures are drawn around (assets/layout/YK_filing.json).
using layout::YK_filing::kCavitySpots;
using layout::YK_filing::kFaceY;
using layout::YK_filing::kGermSlots;
using layout::YK_filing::kOpenPupils;
using layout::YK_filing::kShutPupils;
using layout::YK_filing::kTearAt;
inline constexpr int kGermSlotCount = int(std::size(kGermSlots));
inline constexpr int kCavitySpotCount = int(std::size(kCavitySpots));
inline const rex::Vec2 kUpperTeethAt(570, 209), kLowerTeethAt(572, 181);

// Where each instrument waits, and how its working point sits in its picture.
inline const rex::Vec2 kBrushHome(894, 53);
inline const rex::Vec2 kBrushHead(0.17f, 0.5f);  // the scrub point, normalised in the brush
inline constexpr float kScrubWidth = 80, kScrubHeight = 50;

inline const rex::Vec2 kGunHome(935, 107), kGunAnchor(0.6f, 0.4f);
// The water lands this far from the gun's position less half its size (its anchor ignored).
inline const rex::Vec2 kNozzleFromCorner(-87, 91);
inline const rex::Vec2 kJetAt(-48, 93);  // in the gun
inline constexpr float kJetFrameWidth = 250, kJetFrameHeight = 220;

inline const rex::Vec2 kPipeHome(888, 81), kPipeAnchor(0.5f, 0.9f);
inline const rex::Vec2 kPipeTip(0.06f, 0.96f);  // normalised in the pipe
inline const rex::Vec2 kPipeLetGo(938, 76);     // where a pipe let go of lies
inline const rex::Vec2 kPipeDocked(716, 150);   // in the mouth, over the pool
using layout::YK_filing::kPoolBottom;
using layout::YK_filing::kPoolHalfWidth;
using layout::YK_filing::kPoolHeight;
using layout::YK_filing::kPoolY;

inline const rex::Vec2 kDrillHome(897, 65), kDrillAnchor(0.6f, 0.5f);
inline const rex::Vec2 kBitFromFinger(-160, -34);
inline const rex::Vec2 kDrillHeadAt(43, 42);  // in the drill body
inline const rex::Vec2 kSpinAt(23, 25);       // in the drill head
inline constexpr float kSpinFrameWidth = 70, kSpinFrameHeight = 60;
// Where the bit makes the dinosaur bite: its tongue.
inline const rex::Rect kBiteZone(573, 185, 93, 40);

inline const rex::Vec2 kFillerHome(897, 65);      // tube and plunger before they are attached
inline const rex::Vec2 kTubeNozzle(0.02f, 0.5f);  // normalised in the tube
inline constexpr float kThumbRestLeft = 236;      // from the plunger's left edge
inline constexpr float kThumbRestWidth = 100, kThumbRestHeight = 76;
inline constexpr float kPushedIn = 36;     // points left of where the plunger was attached
inline constexpr float kLevelMove = 0.5f;  // a plunger move must rise or fall less than this

inline const rex::Vec2 kLampHome(866, 62);
inline const rex::Vec2 kBeamPoint(0.09f, 0.75f);            // normalised in the lamp
inline constexpr float kBeamWidth = 60, kBeamHeight = 100;  // left of and above the beam point
inline const rex::Vec2 kLightAt(-4, 101);                   // in the lamp

inline constexpr float kFadeSeconds = 0.5f;
inline constexpr float kFrameSeconds = 1.0f / 12;  // the jet's and the bit's animation frames

}  // namespace yk_filing
