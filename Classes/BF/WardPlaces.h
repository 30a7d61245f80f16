// SPDX-License-Identifier: MIT
#pragma once

#include "base/Geometry.h"

// The fever ward's fixed points, in design points of the 1136 x 640 layer (absolute: no visible
// origin added).
namespace bf_ward {

// Rex in parts.
inline const rex::Vec2 kTailAt(304, 121);
inline const rex::Vec2 kTailAnchor(0.6f, 0.6f);
inline const rex::Vec2 kBodyAt(427, 303);
inline const rex::Vec2 kHeadAt(469, 436);
inline const rex::Vec2 kArmAt(420, 216);
inline const rex::Vec2 kEyeAt(500, 404);
inline const rex::Vec2 kFaceFeverAt(494, 396);
inline const rex::Vec2 kBodyFeverAt(486, 234);
inline const rex::Vec2 kDripAt(244, 530);

// The thermometer: from the tray to under the arm, where its reading climbs.
inline constexpr const char* kThermometerImage = "BF_tem_1.png";
inline const rex::Vec2 kThermometerHome(819, 92);
inline const rex::Vec2 kArmpit(380, 234);              // its blinking target
inline const rex::Rect kArmpitArea(380, 234, 50, 60);  // touched by the thermometer: it goes in
inline const rex::Vec2 kThermometerPlaced(469, 229);
inline const rex::Rect kReadingRect(0, 0, 224, 44);  // each reading frame, of BF_tem_1..3.png
// Where a thermometer or an ice cube let go of too soon waits, beside the tray.
inline const rex::Vec2 kDropSpot(837, 104);

// The ice: a cube in the tray, six cool spots on Rex (the order a cube tries them).
inline constexpr const char* kIceImage = "BF_ice.png";
inline const rex::Vec2 kTrayCubeAt(797, 88);
inline constexpr int kIcePointCount = 6;
inline const rex::Vec2 kIcePoints[kIcePointCount] = {{402, 197}, {554, 207}, {338, 140},
                                                     {400, 73},  {480, 229}, {480, 505}};

// The injection: the syringe from the tray, its needle in when the finger reaches the area.
inline const rex::Vec2 kSyringeHome(797, 97);
inline const rex::Vec2 kInjectionSite(494, 196);
inline const rex::Rect kInjectionArea(419, 126, 150, 140);
inline const rex::Vec2 kSyringeIn(499, 196);
inline constexpr float kPushedRodX = 453;  // the plunger is all the way in here

// The drink: the cup and its water (the straw), offered at the mouth.
inline const rex::Vec2 kCupHome(820, 101);
inline const rex::Vec2 kWaterHome(758, 98);
inline const rex::Vec2 kWaterFromCup(-62, -2);
inline const rex::Vec2 kMouth(527, 307);
inline const rex::Vec2 kCupAtMouth(589, 310);

}  // namespace bf_ward
