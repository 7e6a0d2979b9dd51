#pragma once
#include <vector>

#include "platform/data/FieldVisitor.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/ui/Button.h"
#include "rewards/MissionItem.h"
#include "ui/popups/BasePopup.h"

// The level select: the levels in pages of 12, opening on the page of the
// current level; a reached level is replayed by tapping it.
class MissionPopup final : public BasePopup {
  TR_COMPONENT(MissionPopup)

 public:
  static constexpr int kPageSize = 12;
  static constexpr int kLastPage = (MissionItem::kLevelCount - 1) / kPageSize;  // levels 73 to 84

  engine::Ref<engine::Transform> container;
  std::vector<engine::Ref<MissionItem>> itemList;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::Button> nextButton;
  engine::Ref<engine::ui::Button> preButton;

  void Initialized();
  int currentPage() const { return _currentPage; }
  void NextPage();
  void PreviousPage();

  void Fields(engine::data::FieldVisitor& f) override;

 private:
  void Register();
  void ShowPage(int page);
  void InitListItem();

  int _currentPage = 0;
  bool _isInit = false;
};
