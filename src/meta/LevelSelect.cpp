/*
 * Builds a grid of stage buttons from one button and one row object, both taken from the scene.
 * Start fills Row1 with five buttons, then uses that row as a stamp: it renumbers the buttons,
 * copies the whole row, and repeats further down. Opening and closing only switch the panel's
 * object on and off.
 */
#include "meta/LevelSelect.h"

#include "app/Define.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"

namespace game {

REGISTER_COMPONENT(LevelSelect);

void LevelSelect::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("BaseBtn", BaseBtn);
  visitor.Field("Row1", Row1);
  visitor.Field("CloseButton", CloseButton);
}

void LevelSelect::Start() {
  if (ButtonAssistant* close = CloseButton.Get()) {
    engine::Ref<LevelSelect> self(this);
    close->onClick.Add([self] {
      if (self) self->OnCloseLevelClicked();
    });
  }
  // The close button is wired before this exit, so the panel can still be closed when there is
  // nothing to build from.
  if (!BaseBtn || !Row1) return;
  for (int k = 0; k < kPerRow; ++k) {
    engine::Object* copy = engine::Instantiate(BaseBtn->GetObject(), &Row1->GetTransform());
    // Centred on the middle button: k from 0 to 4 gives x of -260, -130, 0, 130 and 260.
    copy->GetTransform().SetLocalPosition({kColumnStep * static_cast<float>(k - kPerRow / 2), 0.0f, 0.0f});
    copy->SetActive(true);
    BaseRow.emplace_back(copy->GetComponent<LevelButton>());
  }
  engine::Transform* rowParent = Row1->GetTransform().Parent();
  for (int row = 0; row <= Define::TOTAL_STAGE / kPerRow; ++row) {
    for (int k = 0; k < kPerRow; ++k) {
      LevelButton* button = BaseRow[k].Get();
      const int level = row * kPerRow + k + 1;
      // Numbers go on the buttons before the row is copied, so each copy carries its own. With 12
      // stages the third row would hold 11 to 15, with 13 to 15 switched off.
      button->SetLevelIdx(level);
      button->GetObject().SetActive(level <= Define::TOTAL_STAGE);
    }
    engine::Object* copy = engine::Instantiate(*Row1, rowParent);
    copy->GetTransform().SetLocalPosition({0.0f, -kRowStep * static_cast<float>(row), 0.0f});
    copy->SetActive(true);
  }
}

void LevelSelect::OnOpenLevelClicked() { GetObject().SetActive(true); }
void LevelSelect::OnCloseLevelClicked() { GetObject().SetActive(false); }

}  // namespace game
