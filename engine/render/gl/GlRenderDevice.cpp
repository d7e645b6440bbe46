#include "engine/render/gl/GlApi.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/gl/GlFrameTarget.h"
#include "engine/render/gl/GlLinePass.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPass.h"

namespace engine {
namespace {

// Items sharing a mesh, a material and the handedness of their placement, drawn in one
// instanced call.
struct Batch {
  const MeshPtr* mesh;
  const Material* material;
  bool mirrored;
  int first;  // into the frame's instance matrices
  int count;
  float nearest;  // the view-space depth of its nearest item (larger is nearer)
};

struct Programs {
  std::unique_ptr<GlProgram> lit;
  std::unique_ptr<GlProgram> vertexLit;
  std::unique_ptr<GlProgram> unlit;
  std::unique_ptr<GlProgram> sky;
  std::unique_ptr<GlProgram> particle;
  std::unique_ptr<GlProgram> ui;
  std::unique_ptr<GlProgram> line;
};

std::optional<Programs> BuildPrograms() {
  using namespace gl_shaders;
  Programs programs{GlProgram::Build("Lit", kMeshVertex, kLitFragment),
                    GlProgram::Build("VertexLit", kVertexLitVertex, kVertexLitFragment),
                    GlProgram::Build("Unlit", kMeshVertex, kUnlitFragment),
                    GlProgram::Build("Sky", kSkyVertex, kSkyFragment),
                    GlProgram::Build("Particle", kParticleVertex, kParticleFragment),
                    GlProgram::Build("UI", kUiVertex, kUiFragment),
                    GlProgram::Build("Line", kLineVertex, kLineFragment)};
  if (!programs.lit || !programs.vertexLit || !programs.unlit || !programs.sky || !programs.particle || !programs.ui || !programs.line) {
    return std::nullopt;
  }
  return programs;
}

glm::vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

// A placement or a view that mirrors turns the triangles' winding on the screen around.
bool Mirrors(const glm::mat4& transform) { return glm::determinant(glm::mat3(transform)) < 0.0f; }

void SetInstanceMatrices(std::size_t byteOffset) {
  for (unsigned int column = 0; column < 4; ++column) {
    const unsigned int slot = gl_shaders::kInstance + column;
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<const void*>(byteOffset + column * sizeof(glm::vec4)));
    glVertexAttribDivisor(slot, 1);
  }
}

void SetParticleInstances(std::size_t byteOffset) {
  for (unsigned int part = 0; part < 2; ++part) {
    const unsigned int slot = gl_shaders::kInstance + part;
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(glm::vec4),
                          reinterpret_cast<const void*>(byteOffset + part * sizeof(glm::vec4)));
    glVertexAttribDivisor(slot, 1);
  }
  glDisableVertexAttribArray(gl_shaders::kInstance + 2);
  glDisableVertexAttribArray(gl_shaders::kInstance + 3);
}

template <typename T>
void Upload(unsigned int buffer, const std::vector<T>& data) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

class GlRenderDevice final : public RenderDevice {
 public:
  GlRenderDevice(Programs programs, GlSurface surface)
      : programs_(std::move(programs)),
        missing_(ShaderKind::Unlit),
        target_(surface),
        ui_(*programs_.ui),
        lines_(*programs_.line) {
    missing_.SetMainColor({1.0f, 0.0f, 1.0f, 1.0f});
    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &particleBuffer_);
    glGenVertexArrays(1, &skyArray_);
  }

  ~GlRenderDevice() override {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &particleBuffer_);
    glDeleteVertexArrays(1, &skyArray_);
  }

  void Render(const RenderFrame& frame) override {
    stats_ = {};
    if (frame.width <= 0 || frame.height <= 0) return;
    target_.Bind(frame.width, frame.height);
    std::vector<const CameraView*> cameras;
    for (const CameraView& camera : frame.cameras) cameras.push_back(&camera);
    std::stable_sort(cameras.begin(), cameras.end(), [](auto* a, auto* b) { return a->depth < b->depth; });
    for (const CameraView* camera : cameras) DrawCamera(*camera, frame);
    DrawUi(frame);
    DrawGui(frame);
    DrawLines(frame);
    target_.Present();
    if (++framesSinceSweep_ >= 120) {
      framesSinceSweep_ = 0;
      meshes_.ReleaseUnused();
      textures_.ReleaseUnused();
    }
  }

  const RenderStats& LastFrameStats() const override { return stats_; }
  Image ReadLastFrame() override { return target_.Read(); }
  void Finish() override { glFinish(); }

 private:
  struct View {
    glm::mat4 view;
    glm::mat4 viewProjection;
    glm::vec3 eye;
    bool mirrored = Mirrors(view);  // a left-handed world's view does
  };

  void DrawCamera(const CameraView& camera, const RenderFrame& frame) {
    const float aspect = static_cast<float>(frame.width) / static_cast<float>(frame.height);
    const View view{camera.view, camera.Projection(aspect) * camera.view, camera.Position()};
    Clear(camera);
    std::vector<const DrawItem*> visible;
    const Frustum frustum(view.viewProjection);
    for (const DrawItem& item : frame.items) {
      if (item.mesh && camera.Sees(item.layer) && InView(item, frustum)) visible.push_back(&item);
    }
    DrawItems(visible, view, frame.lighting, camera.clear == CameraClear::Sky ? &camera : nullptr);
    DrawParticles(camera, frame, view);
  }

  // Opaque items first, nearest first so hidden pixels are rejected before they are shaded, then
  // the sky of `skyOf` (when given) where they left the far plane, then transparent ones far to
  // near.
  void DrawItems(const std::vector<const DrawItem*>& items, const View& view, const SceneLighting& lighting,
                 const CameraView* skyOf = nullptr) {
    std::vector<const DrawItem*> opaque;
    std::vector<const DrawItem*> transparent;
    for (const DrawItem* item : items) (MaterialOf(*item).Transparent() ? transparent : opaque).push_back(item);
    SortOpaque(opaque, view);
    SortFarToNear(transparent, view);
    instances_.clear();
    std::vector<Batch> opaqueBatches = Group(opaque, view);
    std::stable_sort(opaqueBatches.begin(), opaqueBatches.end(),
                     [](const Batch& a, const Batch& b) { return a.nearest > b.nearest; });
    std::vector<Batch> transparentBatches = Group(transparent, view);
    Upload(instanceBuffer_, instances_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(opaqueBatches, view, lighting);
    if (skyOf) DrawSky(*skyOf);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(transparentBatches, view, lighting);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  // The UI list's quads with its models between them (see UIModelDraw for the order).
  void DrawUi(const RenderFrame& frame) {
    const std::size_t quads = frame.ui ? frame.ui->Quads().size() : 0;
    std::vector<std::pair<std::size_t, const UIModelDraw*>> models;
    for (const UIModelDraw& model : frame.uiModels) {
      if (!model.item.mesh) continue;
      const std::size_t at = frame.ui && model.panelDepth ? frame.ui->QuadsThroughDepth(*model.panelDepth) : quads;
      models.emplace_back(at, &model);
    }
    std::stable_sort(models.begin(), models.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (frame.ui) ui_.Prepare(*frame.ui);
    const glm::ivec2 screen(frame.width, frame.height);
    std::size_t drawn = 0;
    for (std::size_t run = 0; run < models.size();) {
      const std::size_t at = models[run].first;
      ui_.Draw(drawn, at, screen, textures_, stats_);
      drawn = at;
      std::size_t next = run;
      while (next < models.size() && models[next].first == at) ++next;
      DrawUiModels(models, run, next, frame.lighting);
      run = next;
    }
    ui_.Draw(drawn, quads, screen, textures_, stats_);
  }

  // Models of one place in the UI over a cleared depth buffer, in runs sharing a canvas.
  void DrawUiModels(const std::vector<std::pair<std::size_t, const UIModelDraw*>>& models, std::size_t first,
                    std::size_t end, const SceneLighting& lighting) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    std::vector<const DrawItem*> run;
    for (std::size_t at = first; at < end;) {
      const UIModelDraw& lead = *models[at].second;
      run.clear();
      for (; at < end && models[at].second->view == lead.view && models[at].second->projection == lead.projection; ++at) {
        run.push_back(&models[at].second->item);
      }
      const glm::vec3 eye(glm::inverse(lead.view) * glm::vec4(0.0f, 0.0f, 1000.0f, 1.0f));
      DrawItems(run, View{lead.view, lead.projection * lead.view, eye}, lighting);
    }
  }

  void DrawGui(const RenderFrame& frame) {
    if (!frame.gui || frame.gui->Quads().empty()) return;
    ui_.Prepare(*frame.gui);
    ui_.Draw(0, frame.gui->Quads().size(), {frame.width, frame.height}, textures_, stats_);
  }

  void DrawLines(const RenderFrame& frame) {
    if (!frame.lines || frame.lines->empty() || !frame.linesCamera) return;
    const float aspect = static_cast<float>(frame.width) / static_cast<float>(frame.height);
    lines_.Draw(*frame.lines, frame.linesCamera->Projection(aspect) * frame.linesCamera->view, stats_);
  }

  void Clear(const CameraView& camera) {
    switch (camera.clear) {
      case CameraClear::SolidColor:
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::Sky:  // the sky follows the opaque pass
      case CameraClear::DepthOnly:
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
      case CameraClear::Nothing:
        break;
    }
  }

  // Depth-tested against the opaque pass, without writing depth.
  void DrawSky(const CameraView& camera) {
    glDepthMask(GL_FALSE);
    programs_.sky->Use();
    programs_.sky->Set("uSkyBottom", camera.skyBottom);
    programs_.sky->Set("uSkyTop", camera.skyTop);
    glBindVertexArray(skyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    stats_.drawCalls += 1;
    stats_.triangles += 1;
  }

  const Material& MaterialOf(const DrawItem& item) const {
    if (MeshLibrary::IsMissing(*item.mesh)) return missing_;
    return item.material ? *item.material : plain_;
  }

  bool InView(const DrawItem& item, const Frustum& frustum) {
    const glm::mat3 linear(item.world);
    const float scale = std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
    return frustum.Overlaps(glm::vec3(item.world[3]), meshes_.Get(item.mesh).boundingRadius * scale);
  }

  // Items that can share a batch next to each other; within a batch, near to far.
  void SortOpaque(std::vector<const DrawItem*>& items, const View& view) const {
    std::sort(items.begin(), items.end(), [&](const DrawItem* a, const DrawItem* b) {
      const Material& ma = MaterialOf(*a);
      const Material& mb = MaterialOf(*b);
      if (ma.Id() != mb.Id()) return ma.Id() < mb.Id();
      if (a->mesh->Id() != b->mesh->Id()) return a->mesh->Id() < b->mesh->Id();
      if (Mirrors(a->world) != Mirrors(b->world)) return Mirrors(b->world);
      return Depth(*a, view) > Depth(*b, view);
    });
  }

  static float Depth(const DrawItem& item, const View& view) { return (view.view * item.world[3]).z; }

  static void SortFarToNear(std::vector<const DrawItem*>& items, const View& view) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const DrawItem* a, const DrawItem* b) { return Depth(*a, view) < Depth(*b, view); });
  }

  // Runs of the same mesh, material and handedness become one batch; their matrices go to
  // instances_.
  std::vector<Batch> Group(const std::vector<const DrawItem*>& items, const View& view) {
    std::vector<Batch> batches;
    for (const DrawItem* item : items) {
      const Material* material = &MaterialOf(*item);
      const bool mirrored = Mirrors(item->world);
      const float depth = Depth(*item, view);
      const bool joins = !batches.empty() && batches.back().material == material &&
                         (*batches.back().mesh)->Id() == item->mesh->Id() && batches.back().mirrored == mirrored;
      if (!joins) batches.push_back({&item->mesh, material, mirrored, static_cast<int>(instances_.size()), 0, depth});
      batches.back().count += 1;
      batches.back().nearest = std::max(batches.back().nearest, depth);
      instances_.push_back(item->world);
    }
    return batches;
  }

  void DrawBatches(const std::vector<Batch>& batches, const View& view, const SceneLighting& lighting) {
    const GlProgram* bound = nullptr;
    for (const Batch& batch : batches) {
      const GlMesh& mesh = meshes_.Get(*batch.mesh);
      GlProgram& program = ProgramFor(*batch.material, mesh);
      if (&program != bound) {
        BindScene(program, view, lighting);
        bound = &program;
      }
      BindMaterial(program, *batch.material, lighting);
      glFrontFace(batch.mirrored != view.mirrored ? GL_CW : GL_CCW);
      glBindVertexArray(mesh.vertexArray);
      glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
      SetInstanceMatrices(static_cast<std::size_t>(batch.first) * sizeof(glm::mat4));
      glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
      stats_.drawCalls += 1;
      stats_.objects += batch.count;
      stats_.triangles += (*batch.mesh)->TriangleCount() * batch.count;
    }
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
  }

  // Flat, untextured, opaque surfaces are lit at their corners, which looks the same there and
  // saves most of the shading of the big floors and buildings.
  GlProgram& ProgramFor(const Material& material, const GlMesh& mesh) {
    if (material.Shader() != ShaderKind::Lit) return *programs_.unlit;
    const bool sameAtTheCorners = mesh.flatFaces && !material.MainTexture() && !material.Transparent();
    return sameAtTheCorners ? *programs_.vertexLit : *programs_.lit;
  }

  static void BindScene(GlProgram& program, const View& view, const SceneLighting& lighting) {
    program.Use();
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uCameraPosition", view.eye);
    program.Set("uToLight", -glm::normalize(lighting.lightDirection));
    program.Set("uLight", Rgb(lighting.lightColor) * lighting.lightIntensity);
    program.Set("uAmbient", Rgb(lighting.ambient));
    program.Set("uTexture", 0);
  }

  void BindMaterial(GlProgram& program, const Material& material, const SceneLighting& lighting) {
    const TexturePtr& texture = material.MainTexture() ? material.MainTexture() : TextureLibrary::White();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(texture));
    program.Set("uColor", material.MainColor());
    if (material.Shader() != ShaderKind::Lit) return;
    program.Set("uGlossiness", std::clamp(material.GetFloat("_Glossiness"), 0.0f, 1.0f));
    program.Set("uMetallic", std::clamp(material.GetFloat("_Metallic"), 0.0f, 1.0f));
    program.Set("uFogOn", material.HasFloat("_FogMinHeight") ? 1 : 0);
    program.Set("uFogMinHeight", material.GetFloat("_FogMinHeight"));
    program.Set("uFogFade", material.GetFloat("_FogFade", 10.0f));
    program.Set("uFogColor", Rgb(material.GetColor("_FogColor", lighting.fogColor)));
  }

  void DrawParticles(const CameraView& camera, const RenderFrame& frame, const View& view) {
    particleData_.clear();
    std::vector<std::pair<std::size_t, int>> runs;  // first particle, count
    for (const ParticleDraw& draw : frame.particles) {
      if (!draw.emitter || draw.emitter->Particles().empty() || !camera.Sees(draw.layer)) continue;
      runs.emplace_back(particleData_.size() / 2, static_cast<int>(draw.emitter->Particles().size()));
      for (const Particle& particle : draw.emitter->Particles()) {
        const Color color = draw.emitter->ColorOf(particle);
        particleData_.emplace_back(particle.position, draw.emitter->SizeOf(particle));
        particleData_.emplace_back(color.r, color.g, color.b, color.a);
      }
    }
    if (runs.empty()) return;
    Upload(particleBuffer_, particleData_);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    GlProgram& program = *programs_.particle;
    program.Use();
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uCameraRight", glm::vec3(glm::row(view.view, 0)));
    program.Set("uCameraUp", glm::vec3(glm::row(view.view, 1)));
    const MeshPtr& quad = PrimitiveMeshes::Quad();
    const GlMesh& mesh = meshes_.Get(quad);
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    for (const auto& [first, count] : runs) {
      SetParticleInstances(first * 2 * sizeof(glm::vec4));
      glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
      stats_.drawCalls += 1;
      stats_.objects += 1;
      stats_.triangles += quad->TriangleCount() * count;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  Programs programs_;
  Material plain_;
  Material missing_;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  GlFrameTarget target_;
  GlUiPass ui_;
  GlLinePass lines_;
  unsigned int instanceBuffer_ = 0;
  unsigned int particleBuffer_ = 0;
  unsigned int skyArray_ = 0;
  std::vector<glm::mat4> instances_;
  std::vector<glm::vec4> particleData_;
  RenderStats stats_;
  int framesSinceSweep_ = 0;
};

}  // namespace

std::unique_ptr<RenderDevice> CreateGlRenderDevice(GlSurface surface) {
  std::optional<Programs> programs = BuildPrograms();
  if (!programs) return nullptr;
  return std::make_unique<GlRenderDevice>(std::move(*programs), surface);
}

}  // namespace engine
