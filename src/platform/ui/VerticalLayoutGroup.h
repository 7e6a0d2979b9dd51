#pragma once
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Children top to bottom (see HorizontalOrVerticalLayoutGroup).
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  TR_COMPONENT(VerticalLayoutGroup)

 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine::ui
