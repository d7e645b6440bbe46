/*
 * Feeds the null device a filled frame and then an empty one, and expects zero statistics and an
 * empty picture.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshLibrary.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderDevice.h"

namespace {

TEST(NullRenderDeviceTest, AcceptsAnyFrameAndCountsNothing) {
  auto device = engine::CreateNullRenderDevice();
  engine::ParticleEmitter emitter;
  emitter.Play(glm::vec3(0.0f));
  engine::Material material;
  engine::RenderFrame frame;
  frame.width = 540;
  frame.height = 960;
  frame.cameras.resize(2);
  // Null meshes, materials and emitters sit beside real ones, so the device has to take incomplete
  // entries without failing.
  frame.items = {{engine::PrimitiveMeshes::Box(), &material}, {nullptr, nullptr}, {engine::MeshLibrary::Missing()}};
  frame.particles = {{&emitter}, {nullptr}};
  device->Render(frame);
  device->Render({});
  EXPECT_EQ(device->LastFrameStats().drawCalls, 0);
  EXPECT_EQ(device->LastFrameStats().triangles, 0);
  EXPECT_TRUE(device->ReadLastFrame().Empty());
}

}  // namespace
