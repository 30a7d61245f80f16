// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "PhysicsGameLayer.h"

class b2Body;

// The organ puzzle: Rex's tummy is an empty window with the places of five organs drawn in it;
// the organs (two lungs, the heart, the stomach and the liver) tumble in on the right as
// physical pieces. The child drags each into the tummy, where it snaps onto its own place only,
// as soon as its box covers that place's centre. When all five are in, the heart beats and the
// game completes.
class NK_PuzzleLayer : public MiniGame<NK_PuzzleLayer, PhysicsGameLayer> {
 public:
  static constexpr int kPieceCount = 5;
  static constexpr int kBodyTag = 10;
  static constexpr int kFirstPieceTag = 11;  // left lung, right lung, heart, stomach, liver
  static constexpr int kHeartTag = 13;
  static constexpr int kBackTag = 16;
  static constexpr int kLooseZ = 10;
  static constexpr int kPlacedZ = 9;  // placed pieces lie under the loose ones
  static constexpr const char* kShapeFile = "puzzle.plist";
  static constexpr float kSnapSeconds = 0.2f;
  static constexpr float kBeatSeconds = 0.6f;    // one heartbeat sound each
  static constexpr float kCompleteDelay = 2.0f;  // from the fifth piece in to the overlay

  // The picture of piece `index` (in tag order), as the coach looks for it too.
  static std::string pieceImage(int index);

  void onEnter() override;
  void onExit() override;

  // The end of a snap: the piece lies in its place.
  void callBack(rex::Node* piece);
  void playBeatSound();
  // "TouchIn": a finger took hold of a piece.
  void touchInObject();
  // "Contact": two pieces knocked together.
  void objectsContact();

 private:
  void stepped(float dt) override;
  void addPiece(int index);
  // The piece's body goes (a finger holding it lets go) and the piece glides upright onto its
  // place.
  void snap(b2Body* body, rex::Node* piece, int index);
  void heartBeats();

  int placed_ = 0;
  unsigned beatSoundId_ = 0;
};
