/*
 * Hands a pickup's effect to whoever carries it out, then hides the item. Awake finds the player,
 * the trigger filters by tag and by the used flag, and Apply sends the magnet and rampage to the
 * player but a key to the run's manager.
 */
#include "run/ItemObject.h"

#include "ads/CustomVibration.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObjects.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "audio/GameAudio.h"

namespace game {

REGISTER_COMPONENT(ItemObject);

void ItemObject::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("wasShoot", wasShoot);
  visitor.Field("itemType", itemType);
}

void ItemObject::Awake() { player = engine::FindObjectOfType<Player>(); }

void ItemObject::OnTriggerEnter(engine::Collider& other) {
  if (wasShoot || !other.GetObject().CompareTag("Player")) return;
  // Without a player the effect is skipped, a key included, yet the item is still used up.
  if (player) Apply(*player);
  wasShoot = true;
  CustomVibration::Do(EVibrationType::VibrateLight_Pop, false);
  GetObject().SetActive(false);
}

void ItemObject::Apply(Player& taker) {
  switch (itemType) {
    case ItemType::Magnet:
      GameAudio::PlaySE("item_get");
      taker.SetMagnet();
      break;
    case ItemType::OniMode:
      GameAudio::PlaySE("item_get");
      taker.SetOniMode();
      break;
    case ItemType::Key:
      // Plays even when AddKey then declines because the player already holds three keys.
      GameAudio::PlaySE("key_get");
      if (GameManager* run = GameManager::Instance()) run->AddKey();
      break;
  }
}

}  // namespace game
