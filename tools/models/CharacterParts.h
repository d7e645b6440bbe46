#pragma once
#include "CharacterLook.h"
#include "CharacterRig.h"

namespace models {

// Fixed colours the characters share.
namespace palette {
inline const Rgb kBlack = Hex("1a1a1a");
inline const Rgb kWhite = Hex("ffffff");
inline const Rgb kGold = Hex("ffd600");
inline const Rgb kRed = Hex("ff1744");
}  // namespace palette

// Adds one shape to a part.
void Put(Json& part, const Shape& shape);

void AddExtra(CharacterRig& rig, const CharacterLook& look, Extra extra);
void AddHair(CharacterRig& rig, const CharacterLook& look);
void AddHeadwear(CharacterRig& rig, const CharacterLook& look);

}  // namespace models
