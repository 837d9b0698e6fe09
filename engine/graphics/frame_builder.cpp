/*
 * Walks the objects of the given scenes and turns their enabled components into the lists of a
 * frame description. Meshes and cameras are placed through DrawMatrix, which lets a pose override
 * replace the transform. Mesh, material and lookup handles come from the GpuResources. Nothing is
 * culled here: layers, masks and draw distances are passed along with the items and cameras.
 */
#include "engine/graphics/frame_builder.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/trail_renderer.h"

namespace engine {

glm::mat4 FrameBuilder::DrawMatrix(GameObject& object, float interpolation) {
  if (pose_) {
    // The nearest ancestor drawn at another pose carries its children along.
    for (Transform* t = &object.transform(); t; t = t->parent()) {
      if (auto pose = pose_(t->gameObject(), interpolation)) {
        if (t == &object.transform()) return *pose;
        // Takes the object's offset from the ancestor and applies it to the drawn pose. An
        // ancestor at x = 10 drawn at 9.5 shows its child at 12 at 11.5.
        return *pose * glm::inverse(t->localToWorldMatrix()) *
               object.transform().localToWorldMatrix();
      }
    }
  }
  return object.transform().localToWorldMatrix();
}

namespace {

render::ClearMode ToClear(CameraClearFlags f) {
  switch (f) {
    case CameraClearFlags::Skybox:
      return render::ClearMode::Sky;
    case CameraClearFlags::SolidColor:
      return render::ClearMode::SolidColour;
    case CameraClearFlags::Depth:
      return render::ClearMode::DepthOnly;
    case CameraClearFlags::Nothing:
      return render::ClearMode::Nothing;
  }
  // Reached only by a value outside the enum.
  return render::ClearMode::Sky;
}

}  // namespace

void FrameBuilder::Build(Scene* const* scenes, int sceneCount, float interpolation,
                         render::FrameDesc& frame) {
  // The lists are appended to below, so whatever the caller's frame already holds must go first.
  frame.cameras.clear();
  frame.items.clear();
  frame.lights.clear();
  frame.trails.clear();
  frame.particles.clear();
  frame.post = {};
  bool settingsFound = false;
  // Looked up once per build; it decides which camera's colour lookup applies to the whole frame.
  Camera* mainCamera = Camera::main();

  for (int i = 0; i < sceneCount; ++i) {
    // A null entry is allowed and skipped.
    if (!scenes[i]) continue;
    for (auto& holder : scenes[i]->objects()) {
      GameObject& o = *holder;
      if (o.destroyed() || !o.activeInHierarchy()) continue;
      for (auto& c : o.components()) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        // The casts form one chain, so a component is handled by the first type it matches.
        if (auto* r = dynamic_cast<MeshRenderer*>(comp)) {
          if (!r->mesh || !r->material) continue;
          render::DrawItem item;
          item.mesh = gpu_.Mesh(r->mesh);
          item.material = gpu_.Material(r->material);
          // An empty handle means there is nothing to draw with, so the item is left out.
          if (!item.mesh || !item.material) continue;
          item.model = DrawMatrix(o, interpolation);
          item.paint = r->paint;
          item.layer = o.layer();
          item.castsShadows = r->castShadows;
          item.maxDistance = r->maxDistance;
          frame.items.push_back(item);
        } else if (auto* cam = dynamic_cast<Camera*>(comp)) {
          render::Camera rc;
          glm::mat4 m = DrawMatrix(o, interpolation);
          rc.position = glm::vec3(m[3]);
          // The matrix columns carry the object's scale; normalising them leaves the pure rotation
          // that quat_cast needs.
          rc.rotation = glm::normalize(glm::quat_cast(glm::mat3(glm::normalize(glm::vec3(m[0])),
                                                                glm::normalize(glm::vec3(m[1])),
                                                                glm::normalize(glm::vec3(m[2])))));
          rc.fieldOfView = cam->fieldOfView;
          rc.nearClip = cam->nearClipPlane;
          rc.farClip = cam->farClipPlane;
          rc.depth = static_cast<int>(cam->depth);
          rc.viewport = cam->rect;
          rc.clear = ToClear(cam->clearFlags);
          rc.clearColour = cam->backgroundColor;
          rc.cullingMask = cam->cullingMask;
          frame.cameras.push_back(rc);
          if (cam == mainCamera) {
            // Without an enabled effect that has a table, the frame keeps the default post
            // settings set above.
            if (auto* fx = o.GetComponent<ColorLookupEffect>(); fx && fx->enabled() && fx->lookup) {
              frame.post.lookup = gpu_.Lookup(fx->lookup);
              frame.post.strength = fx->strength;
            }
          }
        } else if (auto* l = dynamic_cast<Light*>(comp)) {
          render::Light rl;
          rl.type = l->type == LightType::Spot ? render::LightType::Spot : render::LightType::Point;
          rl.position = o.transform().position();
          rl.direction = o.transform().forward();
          rl.colour = l->color;
          rl.intensity = l->intensity;
          rl.range = l->range;
          rl.spotAngle = l->spotAngle;
          rl.glowOnly = l->glowOnly;
          rl.halo = l->halo;
          rl.haloSize = l->haloSize;
          frame.lights.push_back(rl);
        } else if (auto* t = dynamic_cast<TrailRenderer*>(comp)) {
          const auto& pts = t->points();
          // One point makes no line.
          if (pts.size() < 2) continue;
          render::Trail trail;
          trail.colour = t->color;
          // Ends the current piece and starts a new one with the same colour. Pieces of a single
          // point are dropped, so two breaks in a row leave nothing behind.
          auto flush = [&] {
            if (trail.points.size() >= 2) frame.trails.push_back(trail);
            trail.points.clear();
          };
          for (const auto& p : pts) {
            // The break comes before this point, so the earlier points are sent off first and this
            // one opens the next piece.
            if (p.breakBefore) flush();
            // Fades from 1 when new to 0 at the trail's full time: age 0.5 of 2 s gives 0.75. The
            // floor on time avoids dividing by zero.
            float fade = 1.0f - std::clamp(p.age / std::max(t->time, 1e-3f), 0.0f, 1.0f);
            trail.points.push_back({p.position, t->width, fade});
          }
          flush();
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(comp)) {
          // The frame keeps a pointer to the emitter, not its particles, so the component must
          // outlive the use of the frame.
          if (!ps->emitter().Particles().empty()) frame.particles.push_back({&ps->emitter()});
        } else if (auto* rs = dynamic_cast<RenderSettings*>(comp); rs && !settingsFound) {
          // The first enabled settings found win, in scene order and then object order; later ones
          // are ignored.
          frame.sun = rs->sun;
          frame.ambient = rs->ambient;
          frame.sky = rs->sky;
          frame.fog = rs->fog;
          frame.wetRoad = rs->wetRoad;
          settingsFound = true;
        }
      }
    }
  }
  // The lighting fields are not cleared at the top, so without this a reused frame would keep its
  // old sun, sky and fog.
  if (!settingsFound) {
    frame.sun = {};
    frame.ambient = {};
    frame.sky = {};
    frame.fog = {};
    frame.wetRoad = {};
  }
}

}  // namespace engine
