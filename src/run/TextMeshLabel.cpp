/*
 * Keeps a label's text and hands it to the mesh on every SetText and again at Start, so a text
 * received through Visit is shown too. Without a mesh the text is just kept.
 */
#include "run/TextMeshLabel.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(TextMeshLabel);

void TextMeshLabel::SetText(std::string text) {
  text_ = std::move(text);
  ShowText();
}

void TextMeshLabel::ShowText() {
  if (auto* mesh = GetComponentInChildren<engine::TextMesh>(true)) mesh->SetText(text_);
}

void TextMeshLabel::Visit(engine::FieldVisitor& visitor) { visitor.Field("text", text_); }

}  // namespace game
