#include "engine/render/TextMesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/LiveComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(TextMesh);

void TextMesh::Gather(std::vector<DrawItem>& items) {
  if (text_.empty()) return;
  const Built wanted{text_, characterSize_, color_, alignment_};
  if (!mesh_ || !(built_ == wanted)) {
    built_ = wanted;
    Rebuild();
  }
  if (!mesh_) return;
  // The builder's text faces +z; turned round, it reads from the side a camera looking along
  // the object's forward sees.
  static const glm::mat4 kTurn = glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  items.push_back({mesh_, material_.get(), GetTransform().LocalToWorldMatrix() * kTurn, GetObject().Layer()});
}

void TextMesh::Rebuild() {
  const auto atlas = GlyphAtlas::Default();
  if (!atlas) return;
  mesh_ = TextMeshBuilder::Build(*atlas, text_, characterSize_, alignment_);
  material_ = TextMeshBuilder::MakeMaterial(*atlas, color_);
}

void TextMesh::Visit(FieldVisitor& visitor) {
  visitor.Field("text", text_);
  visitor.Field("characterSize", characterSize_);
  visitor.Field("color", color_);
  visitor.Field("alignment", alignment_);
}

void TextMesh::OnEnable() { LiveComponents<TextMesh>::Add(*this); }
void TextMesh::OnDisable() { LiveComponents<TextMesh>::Remove(*this); }

}  // namespace engine
