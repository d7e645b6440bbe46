/*
 * Resolves mesh names through one table that starts with the primitives and grows by Register. The
 * table is built on first use, so it is ready even for calls made during static initialisation.
 */
#include "engine/render/MeshLibrary.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/render/PrimitiveMeshes.h"

namespace engine {
namespace {

std::map<std::string, MeshPtr>& Registered() {
  static std::map<std::string, MeshPtr> meshes{
      {"Box", PrimitiveMeshes::Box()},           {"Sphere", PrimitiveMeshes::Sphere()},
      {"Cylinder", PrimitiveMeshes::Cylinder()}, {"Capsule", PrimitiveMeshes::Capsule()},
      {"Quad", PrimitiveMeshes::Quad()},         {"Cone", PrimitiveMeshes::Cone()},
      {"Torus", PrimitiveMeshes::Torus()},       {"RoundedBox", PrimitiveMeshes::RoundedBox()},
  };
  return meshes;
}

}  // namespace

MeshPtr MeshLibrary::Find(const std::string& name) {
  static std::set<std::string> reported;
  auto found = Registered().find(name);
  if (found != Registered().end()) return found->second;
  // The insert succeeds only the first time a name is seen, which keeps a renderer asking again
  // from repeating the error.
  if (reported.insert(name).second) Log::Error("Mesh '{}' is missing; drawing a magenta box", name);
  return Missing();
}

// An existing name is replaced, primitives included; holders of the old mesh pointer keep the old
// mesh.
void MeshLibrary::Register(const std::string& name, MeshPtr mesh) { Registered()[name] = std::move(mesh); }

MeshPtr MeshLibrary::Missing() {
  static const MeshPtr missing = [] {
    // The copy has its own id, so IsMissing does not match an ordinary Box.
    auto box = std::make_shared<Mesh>(*PrimitiveMeshes::Box());
    box->name = "Missing";
    return MeshPtr(box);
  }();
  return missing;
}

bool MeshLibrary::IsMissing(const Mesh& mesh) { return mesh.Id() == Missing()->Id(); }

}  // namespace engine
