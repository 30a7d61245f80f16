// SPDX-License-Identifier: MIT
#pragma once

#include <iterator>

#include "base/Geometry.h"
#include "layout/GK_fracture.h"

// The fracture treatment's fixed points, in design points of the 1136 x 640 layer, by broken
// index: right arm, left arm, pelvis, right leg, left leg.
namespace gk_fracture {

inline constexpr int kBoneCount = 5;
// Where the pieces lie and how they set, as the pictures are drawn
// (assets/layout/GK_fracture.json): kFracturePoints, kLoosePositions, kLooseAnchors,
// kFixedPositions, kSetAngles, kHealedPositions, kBandagePositions, kDinosaurY, kViewerHome.
using namespace layout::GK_fracture;
static_assert(std::size(kFracturePoints) == kBoneCount);
// The loose piece of each bone, the one the child pushes back into line.
inline constexpr const char* kLoosePieces[kBoneCount] = {"GK_rightArm_1.png", "GK_leftArm_2.png",
                                                         "GK_pelvis_1.png", "GK_rightLeg_2.png",
                                                         "GK_leftLeg_2.png"};
inline constexpr const char* kViewerImage = "GK_XRay.png";
inline constexpr const char* kCoverImage = "GK_XRayCover.png";
inline constexpr const char* kSignImage = "GK_sign.png";

}  // namespace gk_fracture
