/*
 * Shows one prize of the wheel by switching the parts of a slot on or off to match the prize type,
 * then filling in the amount or dressing the two balls.
 */
#include "rewards/SpinItem.h"

#include <string>

namespace {

void ShowSlotPart(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void PutSlotSkin(const engine::Ref<engine::SkeletonGraphic>& view, const std::string& skin) {
  if (!view) return;
  view->SetInitialSkin(skin);
  view->Initialize();
}

}  // namespace

void SpinItem::Fields(engine::data::FieldVisitor& f) {
  f("skinObj", skinObj);
  f("otherObj", otherObj);
  f("coinObj", coinObj);
  f("heartObj", heartObj);
  f("spinObj", spinObj);
  f("valueText", valueText);
  f("red", red);
  f("blue", blue);
}

void SpinItem::Init(const SpinItemData& data) {
  const bool skin = data.type == ItemType::Skin;
  ShowSlotPart(skinObj, skin);
  ShowSlotPart(otherObj, !skin);
  ShowSlotPart(coinObj, data.type == ItemType::Coin);
  ShowSlotPart(heartObj, data.type == ItemType::Heart);
  ShowSlotPart(spinObj, false);
  // For a skin, value is the skin's name and not an amount, so the text is blanked: 7 dresses the
  // balls in "7_1" and "7_2", while 50 coins read "+50".
  if (valueText) valueText->SetText(skin ? "" : "+" + std::to_string(data.value));
  if (!skin) return;
  PutSlotSkin(red, std::to_string(data.value) + "_1");
  PutSlotSkin(blue, std::to_string(data.value) + "_2");
}
