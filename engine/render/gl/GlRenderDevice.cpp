#include "engine/render/gl/GlApi.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_access.hpp>
#include <optional>
#include <tuple>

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
#include "engine/render/gl/GlSceneTarget.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/GlUiPass.h"

namespace engine {
namespace {

// What a draw call binds of a material. Materials equal in it draw together, each instance
// bringing its own colour, glossiness and metallic, so a course of many colours of one mesh is
// one call.
struct DrawState {
  const Material* material;  // one of them, for its shader, transparency and texture
  const Texture* texture;
  bool fogOn = false;
  float fogMinHeight = 0.0f;
  float fogFade = 0.0f;
  glm::vec3 fogColor{0.0f};

  auto Key() const {
    return std::make_tuple(material->Shader(), texture, fogOn, fogMinHeight, fogFade, fogColor.x, fogColor.y, fogColor.z);
  }
  bool SameDraw(const DrawState& other) const { return Key() == other.Key(); }
};

// One item ready to batch: its draw state, what its instance carries, and where it stands.
struct Placed {
  const DrawItem* item;
  DrawState state;
  Color tint;
  glm::vec2 surface;  // glossiness, metallic
  bool mirrored;
  float depth;  // in view space, larger is nearer
};

struct Instance {
  glm::mat4 world;
  Color tint;
  glm::vec4 surface;
};

// Items sharing a draw state, a mesh and the handedness of their placement, drawn in one
// instanced call.
struct Batch {
  const MeshPtr* mesh;
  DrawState state;
  bool mirrored;
  int first;  // into the frame's instances
  int count;
  float nearest;  // the view-space depth of its nearest item (larger is nearer)
};

// A UI model and the count of UI quads drawn before it.
struct UiModelAt {
  std::size_t at;
  const UIModelDraw* model;
  std::size_t order;  // in the frame's list, which breaks ties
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

void SetInstanceAttribute(unsigned int slot, int size, std::size_t byteOffset) {
  glEnableVertexAttribArray(slot);
  glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<const void*>(byteOffset));
  glVertexAttribDivisor(slot, 1);
}

void SetInstances(std::size_t byteOffset) {
  for (unsigned int column = 0; column < 4; ++column) {
    SetInstanceAttribute(gl_shaders::kInstance + column, 4, byteOffset + column * sizeof(glm::vec4));
  }
  SetInstanceAttribute(gl_shaders::kTint, 4, byteOffset + offsetof(Instance, tint));
  SetInstanceAttribute(gl_shaders::kSurface, 2, byteOffset + offsetof(Instance, surface));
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
  glDisableVertexAttribArray(gl_shaders::kTint);
  glDisableVertexAttribArray(gl_shaders::kSurface);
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
        gui_(*programs_.ui),
        lines_(*programs_.line) {
    missing_.SetMainColor({1.0f, 0.0f, 1.0f, 1.0f});
    // Room for a busy view from the start, so a run's frames do not grow the lists as more of
    // the course comes into sight.
    for (auto* list : {&visible_, &byMaterial_}) list->reserve(kRoomForItems);
    opaque_.reserve(kRoomForItems);
    transparent_.reserve(kRoomForItems);
    instances_.reserve(kRoomForItems);
    opaqueBatches_.reserve(kRoomForItems);
    transparentBatches_.reserve(kRoomForItems);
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
    DrawCameras(frame);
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

  // Straight into the frame, or at the frame's render scale into the scene target and then
  // filtered up into the frame, under the UI that follows.
  void DrawCameras(const RenderFrame& frame) {
    const bool scaled = frame.renderScale > 0.0f && frame.renderScale < 1.0f;
    if (scaled) scene_.Bind(GlSceneTarget::ScaledSize({frame.width, frame.height}, frame.renderScale));
    cameras_.clear();
    for (const CameraView& camera : frame.cameras) cameras_.push_back(&camera);
    // Ties keep the frame's order: the pointers rise with it. (stable_sort would allocate.)
    std::sort(cameras_.begin(), cameras_.end(), [](auto* a, auto* b) { return a->depth != b->depth ? a->depth < b->depth : a < b; });
    for (const CameraView* camera : cameras_) DrawCamera(*camera, frame);
    if (!scaled) return;
    scene_.ScaleUpInto(target_.Framebuffer(), {frame.width, frame.height});
    target_.Bind(frame.width, frame.height);
  }

  void DrawCamera(const CameraView& camera, const RenderFrame& frame) {
    const float aspect = static_cast<float>(frame.width) / static_cast<float>(frame.height);
    const View view{camera.view, camera.Projection(aspect) * camera.view, camera.Position()};
    Clear(camera);
    visible_.clear();
    const Frustum frustum(view.viewProjection);
    for (const DrawItem& item : frame.items) {
      if (item.mesh && camera.Sees(item.layer) && InView(item, frustum)) visible_.push_back(&item);
    }
    DrawItems(visible_, view, frame.lighting, camera.clear == CameraClear::Sky ? &camera : nullptr);
    DrawParticles(camera, frame, view);
  }

  // Opaque items first, nearest first so hidden pixels are rejected before they are shaded, then
  // the sky of `skyOf` (when given) where they left the far plane, then transparent ones far to
  // near.
  void DrawItems(const std::vector<const DrawItem*>& items, const View& view, const SceneLighting& lighting,
                 const CameraView* skyOf = nullptr) {
    Place(items, view, lighting);
    SortOpaque(opaque_);
    SortFarToNear(transparent_);
    instances_.clear();
    Group(opaque_, opaqueBatches_);
    // A plain sort on a total order (ties by first instance) keeps the order stable_sort kept,
    // without its buffer.
    std::sort(opaqueBatches_.begin(), opaqueBatches_.end(), [](const Batch& a, const Batch& b) {
      return a.nearest != b.nearest ? a.nearest > b.nearest : a.first < b.first;
    });
    Group(transparent_, transparentBatches_);
    Upload(instanceBuffer_, instances_);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(opaqueBatches_, view, lighting);
    if (skyOf) DrawSky(*skyOf);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(transparentBatches_, view, lighting);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  // The UI list's quads with its models between them (see UIModelDraw for the order).
  void DrawUi(const RenderFrame& frame) {
    const std::size_t quads = frame.ui ? frame.ui->Quads().size() : 0;
    std::vector<UiModelAt>& models = uiModels_;
    models.clear();
    for (const UIModelDraw& model : frame.uiModels) {
      if (!model.item.mesh) continue;
      const std::size_t at = frame.ui && model.panelDepth ? frame.ui->QuadsThroughDepth(*model.panelDepth) : quads;
      models.push_back({at, &model, models.size()});
    }
    std::sort(models.begin(), models.end(), [](const UiModelAt& a, const UiModelAt& b) {
      return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    if (frame.ui) ui_.Prepare(*frame.ui);
    const glm::ivec2 screen(frame.width, frame.height);
    std::size_t drawn = 0;
    for (std::size_t run = 0; run < models.size();) {
      const std::size_t at = models[run].at;
      ui_.Draw(drawn, at, screen, textures_, stats_);
      drawn = at;
      std::size_t next = run;
      while (next < models.size() && models[next].at == at) ++next;
      DrawUiModels(models, run, next, frame.lighting);
      run = next;
    }
    ui_.Draw(drawn, quads, screen, textures_, stats_);
  }

  // Models of one place in the UI over a cleared depth buffer, in runs sharing a canvas.
  void DrawUiModels(const std::vector<UiModelAt>& models, std::size_t first, std::size_t end,
                    const SceneLighting& lighting) {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    std::vector<const DrawItem*>& run = uiModelRun_;
    for (std::size_t at = first; at < end;) {
      const UIModelDraw& lead = *models[at].model;
      run.clear();
      for (; at < end && models[at].model->view == lead.view && models[at].model->projection == lead.projection; ++at) {
        run.push_back(&models[at].model->item);
      }
      const glm::vec3 eye(glm::inverse(lead.view) * glm::vec4(0.0f, 0.0f, 1000.0f, 1.0f));
      DrawItems(run, View{lead.view, lead.projection * lead.view, eye}, lighting);
    }
  }

  void DrawGui(const RenderFrame& frame) {
    if (!frame.gui || frame.gui->Quads().empty()) return;
    gui_.Prepare(*frame.gui);
    gui_.Draw(0, frame.gui->Quads().size(), {frame.width, frame.height}, textures_, stats_);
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

  // The items of one view with their draw states, opaque and transparent apart. Items of one
  // material are sorted next to each other first, so each material's properties are read once.
  void Place(const std::vector<const DrawItem*>& items, const View& view, const SceneLighting& lighting) {
    byMaterial_.assign(items.begin(), items.end());
    std::sort(byMaterial_.begin(), byMaterial_.end(), [&](const DrawItem* a, const DrawItem* b) {
      const Material* ma = &MaterialOf(*a);
      const Material* mb = &MaterialOf(*b);
      return ma != mb ? ma < mb : a < b;
    });
    opaque_.clear();
    transparent_.clear();
    const Material* last = nullptr;
    Placed shared{};
    for (const DrawItem* item : byMaterial_) {
      const Material& material = MaterialOf(*item);
      if (&material != last) {
        shared = PlacedFor(material, lighting);
        last = &material;
      }
      Placed placed = shared;
      placed.item = item;
      placed.mirrored = Mirrors(item->world);
      placed.depth = Depth(*item, view);
      (material.Transparent() ? transparent_ : opaque_).push_back(placed);
    }
  }

  Placed PlacedFor(const Material& material, const SceneLighting& lighting) const {
    Placed placed{};
    placed.state.material = &material;
    placed.state.texture = TextureOf(material).get();
    placed.tint = material.MainColor();
    if (material.Shader() != ShaderKind::Lit) return placed;
    placed.surface = {std::clamp(material.GetFloat("_Glossiness"), 0.0f, 1.0f),
                      std::clamp(material.GetFloat("_Metallic"), 0.0f, 1.0f)};
    placed.state.fogOn = material.HasFloat("_FogMinHeight");
    placed.state.fogMinHeight = material.GetFloat("_FogMinHeight");
    placed.state.fogFade = material.GetFloat("_FogFade", 10.0f);
    placed.state.fogColor = Rgb(material.GetColor("_FogColor", lighting.fogColor));
    return placed;
  }

  // Items that can share a batch next to each other; within a batch, near to far. Ties keep
  // the gathered order, in which the items' addresses rise.
  static void SortOpaque(std::vector<Placed>& items) {
    std::sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
      if (!a.state.SameDraw(b.state)) return a.state.Key() < b.state.Key();
      if (a.item->mesh->Id() != b.item->mesh->Id()) return a.item->mesh->Id() < b.item->mesh->Id();
      if (a.mirrored != b.mirrored) return b.mirrored;
      return a.depth != b.depth ? a.depth > b.depth : a.item < b.item;
    });
  }

  static float Depth(const DrawItem& item, const View& view) { return (view.view * item.world[3]).z; }

  static void SortFarToNear(std::vector<Placed>& items) {
    std::sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
      return a.depth != b.depth ? a.depth < b.depth : a.item < b.item;
    });
  }

  // Runs of the same draw state, mesh and handedness become one batch; their instances go to
  // instances_.
  void Group(const std::vector<Placed>& items, std::vector<Batch>& batches) {
    batches.clear();
    for (const Placed& placed : items) {
      const DrawItem& item = *placed.item;
      const bool joins = !batches.empty() && batches.back().state.SameDraw(placed.state) &&
                         (*batches.back().mesh)->Id() == item.mesh->Id() && batches.back().mirrored == placed.mirrored;
      if (!joins) {
        batches.push_back({&item.mesh, placed.state, placed.mirrored, static_cast<int>(instances_.size()), 0, placed.depth});
      }
      batches.back().count += 1;
      batches.back().nearest = std::max(batches.back().nearest, placed.depth);
      instances_.push_back({item.world, placed.tint, glm::vec4(placed.surface, 0.0f, 0.0f)});
    }
  }

  void DrawBatches(const std::vector<Batch>& batches, const View& view, const SceneLighting& lighting) {
    const GlProgram* bound = nullptr;
    for (const Batch& batch : batches) {
      const GlMesh& mesh = meshes_.Get(*batch.mesh);
      GlProgram& program = ProgramFor(*batch.state.material, mesh);
      if (&program != bound) {
        BindScene(program, view, lighting);
        bound = &program;
      }
      BindState(program, batch.state);
      glFrontFace(batch.mirrored != view.mirrored ? GL_CW : GL_CCW);
      glBindVertexArray(mesh.vertexArray);
      glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
      SetInstances(static_cast<std::size_t>(batch.first) * sizeof(Instance));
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

  const TexturePtr& TextureOf(const Material& material) const {
    return material.MainTexture() ? material.MainTexture() : white_;
  }

  void BindState(GlProgram& program, const DrawState& state) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(TextureOf(*state.material)));
    if (state.material->Shader() != ShaderKind::Lit) return;
    program.Set("uFogOn", state.fogOn ? 1 : 0);
    program.Set("uFogMinHeight", state.fogMinHeight);
    program.Set("uFogFade", state.fogFade);
    program.Set("uFogColor", state.fogColor);
  }

  void DrawParticles(const CameraView& camera, const RenderFrame& frame, const View& view) {
    particleData_.clear();
    std::vector<std::pair<std::size_t, int>>& runs = particleRuns_;  // first particle, count
    runs.clear();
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
  TexturePtr white_ = TextureLibrary::White();
  Material missing_;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  GlFrameTarget target_;
  GlSceneTarget scene_;
  GlUiPass ui_;
  // Its own buffers: refilling the UI's while the UI's draws are pending makes the driver wait or copy.
  GlUiPass gui_;
  GlLinePass lines_;
  unsigned int instanceBuffer_ = 0;
  unsigned int particleBuffer_ = 0;
  unsigned int skyArray_ = 0;
  // Kept from frame to frame, so a steady frame allocates nothing.
  static constexpr std::size_t kRoomForItems = 1024;
  std::vector<const CameraView*> cameras_;
  std::vector<const DrawItem*> visible_;
  std::vector<const DrawItem*> byMaterial_;
  std::vector<Placed> opaque_;
  std::vector<Placed> transparent_;
  std::vector<Batch> opaqueBatches_;
  std::vector<Batch> transparentBatches_;
  std::vector<UiModelAt> uiModels_;
  std::vector<const DrawItem*> uiModelRun_;
  std::vector<std::pair<std::size_t, int>> particleRuns_;
  std::vector<Instance> instances_;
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
