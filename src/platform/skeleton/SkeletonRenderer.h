#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/object/Ref.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Renderer2D.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {

// What the world view (SkeletonAnimation) and the UI view (SkeletonGraphic)
// share: a skeleton data reference, the initial skin, one skeleton posed by
// one animation state, and drawing its slots as triangles.
//
// The view initialises itself when it wakes (or on its first update once it
// has data). Initialize builds everything anew: a fresh skeleton in the
// initial skin and a fresh animation state, so listeners and track entries
// of the old state are gone. Each Update advances the state (completion
// reports are delivered there, drawn or not: the game waits on them). The
// pose is only made when needed: before the view is drawn, and when code
// reads skeleton(), each time from the state's current time; a view nothing
// draws and nobody reads never poses.
class SkeletonRenderer : public Renderer2D {
 public:
  Ref<SkeletonData> skeletonData;
  std::string initialSkinName;  // empty: the default skin only
  std::string animationName;    // played on track 0 at each Initialize; empty: none
  bool loop = true;
  float timeScale = 1.0f;       // the state's time scale at each Initialize

  void Fields(data::FieldVisitor& f) override;

  // Guard: a name the data has no skin for changes nothing (and writes a debug
  // line); true when the name was taken. Takes effect at the next Initialize.
  bool SetInitialSkin(std::string_view name);
  // Rebuilds skeleton and state from the data. Without overwrite, an already
  // initialised view is left alone. Without data the view is left empty.
  void Initialize(bool overwrite = true);
  bool valid() const { return state_ != nullptr; }

  // Null until initialised; replaced by every Initialize.
  AnimationState* state() const { return state_.get(); }
  // Posed first when the state has advanced since the last pose (a read on demand).
  Skeleton* skeleton() const;

  // Guarded shortcuts to the state: nothing happens on an uninitialised view.
  TrackEntry SetAnimation(int track, std::string_view name, bool loopIt);
  TrackEntry AddAnimation(int track, std::string_view name, bool loopIt);
  int AddCompleteListener(AnimationState::CompleteListener listener);

  // Advances the state by seconds and poses the skeleton at once.
  void Advance(float seconds);
  // Poses the skeleton from the state's current time.
  void Pose() const;

  void PrepareToDraw() override;

 protected:
  void Awake() override;
  void Update() override;

  // The seconds this frame advances by.
  virtual float FrameSeconds() const;
  // Appends the posed skeleton, placed by skeleton-to-list transform.
  void EmitSkeleton(DrawList& out, const Affine2D& place) const;

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  const SkeletonData* builtFrom_ = nullptr;  // non-owning: the data skeleton_ and state_ point into
  // The state may have changed since the last pose: a cache flag, so reading the pose stays const.
  mutable bool poseStale_ = true;
};

}  // namespace engine
