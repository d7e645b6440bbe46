#pragma once

namespace engine {

class CloneMap;
class Component;

// Copies every serialised field of source into target (same type), pointing references that
// lead inside the cloned tree at the clone's own objects.
void CopySerialisedFields(Component& source, Component& target, const CloneMap& clones);

}  // namespace engine
