#pragma once
#include <string>
#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/render/MaterialDescription.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a mesh at its object's place. Prefab fields: "mesh" (a primitive such as "Box" or
// "Sphere", or a registered mesh's name) and "material" (see MaterialDescription). Renderers
// with equal material descriptions share one material, and so draw instanced.
class MeshRenderer : public Component {
 public:
  const std::string& MeshName() const { return meshName_; }
  void SetMeshName(std::string name);
  // For a mesh built at run time; it is not part of the prefab data.
  void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }
  const MeshPtr& GetMesh();

  // The material this renderer shares with every other of the same description (or the one
  // assigned); changing it changes all of them.
  const MaterialPtr& SharedMaterial();
  void SetSharedMaterial(MaterialPtr material);
  // This renderer's own copy, made from the shared material on first call; changes stay here.
  const MaterialPtr& Material();

  // Appends this renderer's draw at its transform's current world placement.
  void Gather(std::vector<DrawItem>& items);

  void Visit(FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string meshName_ = "Box";
  MaterialDescription description_;
  MeshPtr mesh_;
  MaterialPtr material_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
