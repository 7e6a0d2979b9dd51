/*
 * Builds a skeleton and its animation state from the referenced data, moves the state through time
 * and turns the posed slots into tinted triangles. Initialize makes both objects and records which
 * data they came from; Update rebuilds them when the reference has changed, then advances the
 * state and only marks the pose stale. The pose itself is made later, by PrepareToDraw or by a
 * read through skeleton(), and EmitSkeleton draws whatever pose was made last.
 */
#include "platform/skeleton/SkeletonRenderer.h"

#include <string>

#include "platform/app/Engine.h"
#include "platform/data/FieldVisitor.h"
#include "platform/skeleton/SkeletonLog.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void SkeletonRenderer::Fields(data::FieldVisitor& f) {
  Renderer2D::Fields(f);
  f("skeletonData", skeletonData);
  f("initialSkinName", initialSkinName);
  f("animationName", animationName);
  f("loop", loop);
  f("timeScale", timeScale);
}

bool SkeletonRenderer::SetInitialSkin(std::string_view name) {
  const SkeletonData* data = skeletonData.get();
  // Without data, or with an empty name, there is nothing to check against and the name is stored
  // as given; Initialize looks it up again and reports a miss.
  if (data && !name.empty() && !data->FindSkin(name)) {
    SkeletonDebugLine(*data, "no skin \"" + std::string(name) + "\"; the view keeps \"" + initialSkinName + "\"");
    return false;
  }
  initialSkinName = std::string(name);
  return true;
}

void SkeletonRenderer::Initialize(bool overwrite) {
  // Even without overwrite, a view built from other data than the current reference is rebuilt.
  if (valid() && !overwrite && builtFrom_ == skeletonData.get()) return;
  const SkeletonData* data = skeletonData.get();
  builtFrom_ = data;
  if (!data) {
    state_.reset();
    skeleton_.reset();
    return;
  }
  auto skeleton = std::make_unique<Skeleton>(*data);
  if (!initialSkinName.empty() && !skeleton->SetSkin(initialSkinName))
    SkeletonDebugLine(*data, "no skin \"" + initialSkinName + "\"; showing the default skin");
  // The old state may be delivering the report that led here; it stops once it is gone.
  state_ = std::make_unique<AnimationState>(*data);
  skeleton_ = std::move(skeleton);
  state_->SetTimeScale(timeScale);
  if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
  poseStale_ = true;
}

TrackEntry SkeletonRenderer::SetAnimation(int track, std::string_view name, bool loopIt) {
  return state_ ? state_->SetAnimation(track, name, loopIt) : TrackEntry{};
}

TrackEntry SkeletonRenderer::AddAnimation(int track, std::string_view name, bool loopIt) {
  return state_ ? state_->AddAnimation(track, name, loopIt) : TrackEntry{};
}

int SkeletonRenderer::AddCompleteListener(AnimationState::CompleteListener listener) {
  return state_ ? state_->AddCompleteListener(std::move(listener)) : 0;
}

Skeleton* SkeletonRenderer::skeleton() const {
  // What the last frame's posing gave, made now: the state has not moved since its Update.
  if (poseStale_) Pose();
  return skeleton_.get();
}

void SkeletonRenderer::Advance(float seconds) {
  if (state_) state_->Update(seconds);
  Pose();
}

void SkeletonRenderer::Pose() const {
  // Cleared before the early return too, so an empty view does not try again on each read until
  // the next Update.
  poseStale_ = false;
  if (!skeleton_ || !state_) return;
  // Starting from the setup pose keeps values of an earlier pose from lingering where no current
  // animation writes. World transforms come last because they derive from the bones just posed.
  skeleton_->SetToSetupPose();
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

// Poses whatever the flag says, so a track changed after the last read of skeleton() is still
// drawn as it now stands.
void SkeletonRenderer::PrepareToDraw() { Pose(); }

void SkeletonRenderer::Awake() { Initialize(false); }

void SkeletonRenderer::Update() {
  // Must come before the state's Update: the old state points into the previous data.
  if (builtFrom_ != skeletonData.get()) Initialize(true);
  if (state_) state_->Update(FrameSeconds());
  poseStale_ = true;
}

float SkeletonRenderer::FrameSeconds() const { return engine().time().deltaTime(); }

void SkeletonRenderer::EmitSkeleton(DrawList& out, const Affine2D& place) const {
  // A view whose data is gone (or was swapped this frame) shows nothing rather than stale memory.
  if (!skeleton_ || builtFrom_ != skeletonData.get() || color.a <= 0.0f) return;
  const SkeletonData& data = skeleton_->data();
  const Color tint = Multiply(skeleton_->color, color);
  out.Begin(0, material);
  for (const int slot : skeleton_->drawOrder()) {
    const SlotPose& pose = skeleton_->slots()[static_cast<size_t>(slot)];
    const Color slotTint = Multiply(pose.color, tint);
    if (!pose.attachment || slotTint.a <= 0.0f) continue;
    // Vertices are relative to the slot's bone, so the bone's world transform applies first and
    // place second.
    const Affine2D m = place * skeleton_->bones()[static_cast<size_t>(data.slots[static_cast<size_t>(slot)].bone)].world;
    const std::vector<ColorVertex>& vertices = pose.attachment->vertices;
    // Three vertices in a row make one triangle; a remainder of one or two is dropped, so 7
    // vertices give 2 triangles.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
      const int a = out.Vertex(m.Apply(vertices[i].position), {}, Multiply(vertices[i].color, slotTint));
      out.Vertex(m.Apply(vertices[i + 1].position), {}, Multiply(vertices[i + 1].color, slotTint));
      out.Vertex(m.Apply(vertices[i + 2].position), {}, Multiply(vertices[i + 2].color, slotTint));
      out.Triangle(a, a + 1, a + 2);
    }
  }
}

}  // namespace engine
