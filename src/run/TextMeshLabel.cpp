#include "run/TextMeshLabel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(TextMeshLabel);

void TextMeshLabel::Visit(engine::FieldVisitor& visitor) { visitor.Field("text", text_); }

}  // namespace game
