#include "rewards/SpinItem.h"

#include <string>

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

void PutOn(const engine::Ref<engine::SkeletonGraphic>& view, const std::string& skin) {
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
  Show(skinObj, skin);
  Show(otherObj, !skin);
  Show(coinObj, data.type == ItemType::Coin);
  Show(heartObj, data.type == ItemType::Heart);
  Show(spinObj, false);
  if (valueText) valueText->SetText(skin ? "" : "+" + std::to_string(data.value));
  if (!skin) return;
  PutOn(red, std::to_string(data.value) + "_1");
  PutOn(blue, std::to_string(data.value) + "_2");
}
