#pragma once
#include "CharacterLook.h"
#include "Prefab.h"

namespace models {

// A character about one unit tall, standing on y = 0 and facing +z, with the parts the Animator
// poses: "Body" (at the hips; holds "Head", "ArmL", "ArmR"), "LegL", "LegR". Each part's origin
// is its joint, so a pose turns a limb about its shoulder or hip. L is the character's left (+x).
Json CharacterPrefab(const CharacterLook& look);

// The same look as loose top-level parts, without an Animator, for the knocked-apart character.
Json RagdollPrefab(const CharacterLook& look);

}  // namespace models
