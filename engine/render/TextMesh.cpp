/*
 * Turns a text component into one draw item, building its mesh and material only when needed.
 * Setters and Visit just change fields; Gather compares them with the values last built from.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/GlyphAtlas.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/LiveComponents.h"

namespace engine {

REGISTER_COMPONENT(TextMesh);

void TextMesh::Gather(std::vector<DrawItem>& items) {
  if (text_.empty()) return;
  const Built wanted{text_, characterSize_, color_, alignment_};
  // A null mesh also triggers a build, so text that found no atlas tries again on each Gather.
  if (!mesh_ || !(built_ == wanted)) {
    built_ = wanted;
    Rebuild();
  }
  if (!mesh_) return;
  // The item gets a plain pointer to the material, which this component must keep alive until the
  // frame is drawn.
  items.push_back({mesh_, material_.get(), GetTransform().LocalToWorldMatrix(), GetObject().Layer()});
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
