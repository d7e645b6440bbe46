/*
 * Turns the first touch by an object tagged Player into one gem on the run's counter, then hides
 * the gem.
 */
#include "run/Gem.h"

#include "ads/CustomVibration.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "run/GameManager.h"
#include "audio/GameAudio.h"

namespace game {

REGISTER_COMPONENT(Gem);

void Gem::Visit(engine::FieldVisitor& visitor) { visitor.Field("wasShoot", wasShoot); }

void Gem::OnTriggerEnter(engine::Collider& other) {
  if (wasShoot || !other.GetObject().CompareTag("Player")) return;
  // Set before the effects below, so another contact cannot count the gem again.
  wasShoot = true;
  GameAudio::PlaySE("gem");
  GetObject().SetActive(false);
  if (GameManager* run = GameManager::Instance()) run->AddGem();
  CustomVibration::Do(EVibrationType::VibrateLight_Pop, false);
}

}  // namespace game
