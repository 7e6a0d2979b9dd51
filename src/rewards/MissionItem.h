#pragma once
#include "platform/data/FieldVisitor.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

// One level cell of the level select: the current level (on), a passed one
// (marked, tapping replays it), a locked one, or the cell announcing more levels.
class MissionItem final : public engine::Component {
  TR_COMPONENT(MissionItem)

 public:
  static constexpr int kLevelCount = 75;
  static constexpr int kComingSoonLevel = kLevelCount + 1;
  static constexpr double kLoadDelay = 0.1;  // seconds of game time between the tap and the load

  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::GameObject> passedObj;
  engine::Ref<engine::GameObject> comingSoonObj;
  engine::Ref<engine::ui::Toggle> toggle;
  engine::Color currentColor = engine::Color::White();
  engine::Color lockColor = engine::Color::White();
  engine::Color unlockColor = engine::Color::White();

  // Sets the cell up for `level` without starting anything.
  void Init(int level);
  int level() const { return _level; }

  void Fields(engine::data::FieldVisitor& f) override;

 protected:
  void Awake() override;

 private:
  enum class Look { Current, Passed, Locked, ComingSoon };
  Look LookOf(int level) const;
  void Apply(Look look);
  void OnClick(bool isChoose);
  engine::Task LoadAfterDelay();

  int _level = 0;
};
