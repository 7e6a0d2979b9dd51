#pragma once
#include <vector>

#include "level/CheckPoint.h"
#include "level_elements/hazards/ChildrenTrigger.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/render/LineRenderer.h"
#include "sound/SimpleAudio.h"

// A spider that lowers itself on its thread from points[0] to points[1] and
// climbs back, forever from level start, crawling audibly only while it moves.
// A ball that touches its body is hit.
class Spider final : public engine::Component {
  TR_COMPONENT(Spider)

 public:
  engine::Ref<engine::Transform> target;
  std::vector<engine::Ref<engine::Transform>> points;  // top and bottom of the thread
  engine::Ref<engine::LineRenderer> lineRenderer;
  float moveTime = 0.0f;
  float delayTime = 0.0f;
  engine::Ref<ChildrenTrigger> trigger;
  engine::Ref<CheckPoint> hiddenCheckPoint;
  engine::Ref<SimpleAudio> audio;
  engine::Vec2 force{};

  void Init();
  void MoveDown();
  void MoveUp();

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Start() override;

 private:
  bool HasThread() const;
  void Crawl(const engine::Ref<engine::Transform>& to, void (Spider::*next)());
  void Hit(engine::Transform& other);
  void FollowBody();
};
