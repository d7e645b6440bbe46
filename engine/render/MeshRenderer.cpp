/*
 * Resolves a renderer's mesh and material on first need, caches both, and turns them into one draw
 * item per Gather. Enabling and disabling add and remove the renderer from the live list.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/LiveComponents.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::SetMeshName(std::string name) {
  meshName_ = std::move(name);
  // Forces a new lookup by name, and also drops a mesh given through SetMesh.
  mesh_ = nullptr;
}

const MeshPtr& MeshRenderer::GetMesh() {
  if (!mesh_) mesh_ = MeshLibrary::Find(meshName_);
  return mesh_;
}

const MaterialPtr& MeshRenderer::SharedMaterial() {
  if (!material_) material_ = description_.Shared();
  return material_;
}

// Passing null returns the renderer to its description's material on the next SharedMaterial call.
void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

const MaterialPtr& MeshRenderer::Material() {
  if (!ownsMaterial_) {
    material_ = std::make_shared<engine::Material>(*SharedMaterial());
    ownsMaterial_ = true;
  }
  return material_;
}

void MeshRenderer::Gather(std::vector<DrawItem>& items) {
  // The item holds a bare material pointer, so this renderer's material must not be replaced until
  // the items are drawn.
  items.push_back({GetMesh(), SharedMaterial().get(), GetTransform().LocalToWorldMatrix(), GetObject().Layer()});
}

void MeshRenderer::Visit(FieldVisitor& visitor) {
  visitor.Field("mesh", meshName_);
  visitor.Field("material", description_);
}

void MeshRenderer::OnEnable() { LiveComponents<MeshRenderer>::Add(*this); }
void MeshRenderer::OnDisable() { LiveComponents<MeshRenderer>::Remove(*this); }

}  // namespace engine
