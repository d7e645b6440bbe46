/*
 * Shows one skin model at a time under the CharaPreviewParrent holder. ShowCharaIdx drives a
 * change of skin: it empties the holder, restarts the turn, has SkinModel build the new model and
 * remembers the index in LastIdx. Hiding only switches the holder off, so the model stays for the
 * next opening.
 */
#include "meta/shop/SkinPreview3D.h"

#include "app/Define.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObjects.h"
#include "meta/ScreenActions.h"
#include "meta/skins/SkinModel.h"

namespace game {

REGISTER_COMPONENT(SkinPreview3D);

void SkinPreview3D::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("CharaPreviewParrent", CharaPreviewParrent);
  visitor.Field("tweenRotation", tweenRotation);
  visitor.Field("tweenScale", tweenScale);
  visitor.Field("TallScreenScale", TallScreenScale);
  visitor.Field("TallScreenHolderY", TallScreenHolderY);
}

void SkinPreview3D::ShowCharaIdx(int idx) {
  // Switched on before the early return, so reopening on the same skin brings back the model
  // HidePreview left in place.
  ScreenActions::Show(CharaPreviewParrent, true);
  if (idx == LastIdx) return;
  ClearHolder();
  if (tweenRotation) {
    tweenRotation->ResetToBeginning();
    tweenRotation->PlayForward();
  }
  LoadSkinChara(idx);
  LastIdx = idx;
}

void SkinPreview3D::ClearHolder() {
  if (!CharaPreviewParrent) return;
  engine::Transform& holder = CharaPreviewParrent->GetTransform();
  for (std::size_t child = 0; child < holder.ChildCount(); ++child) engine::Destroy(&holder.GetChild(child).GetObject());
}

// Adds a model without clearing the holder or touching LastIdx; ShowCharaIdx does both around it.
void SkinPreview3D::LoadSkinChara(int idx) {
  if (!CharaPreviewParrent) return;
  const bool tall = Define::IsIphoneX();
  if (tall) ScreenActions::SetLocalY(CharaPreviewParrent, TallScreenHolderY);
  // The height goes to the holder, so the model itself stays at offset zero.
  SkinModel::Show(*CharaPreviewParrent, idx, {glm::vec3(0.0f), tall ? TallScreenScale : kScale});
  ++loads_;
}

void SkinPreview3D::HidePreview() { ScreenActions::Show(CharaPreviewParrent, false); }

void SkinPreview3D::ScaleUpCharaWhenOpenSkinFirstTime() {
  if (!tweenScale) return;
  tweenScale->ResetToBeginning();
  tweenScale->PlayForward();
}

}  // namespace game
