/*
 * Pairs the popup animation values with their names for the field data; the table is static, so
 * the returned span stays valid.
 */
#include "ui/popups/PopupDisplayType.h"

std::span<const std::pair<int64_t, std::string_view>> engine::data::EnumNames<PopupDisplayType>::values() {
  static constexpr std::pair<int64_t, std::string_view> kNames[] = {
      {0, "None"},        {1, "Zoom"},       {2, "LeftToRight"}, {3, "RightToLeft"},
      {4, "UptoBottom"}, {5, "BottomToUp"}, {6, "FadeIn"},      {7, "Random"}};
  return kNames;
}
