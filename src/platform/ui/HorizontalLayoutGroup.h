#pragma once
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Children left to right (see HorizontalOrVerticalLayoutGroup).
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  TR_COMPONENT(HorizontalLayoutGroup)

 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace engine::ui
