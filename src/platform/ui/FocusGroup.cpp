/*
 * Keeps one selectable focused among those under this object, and moves that focus by direction.
 * Candidates are gathered afresh from the hierarchy for each new choice, so a control that was
 * hidden or disabled drops out without having to report it. Move settles the current focus through
 * EnsureFocus before scoring the others by their screen geometry. ShowHighlight is separate: it
 * puts one reused outline object under whichever control is focused, so it has to be called again
 * after the focus moves.
 */
#include "platform/ui/FocusGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/object/Scene.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiArt.h"
#include "platform/ui/UiContext.h"

namespace engine::ui {
namespace {

Vec2 CenterOf(const Selectable& s) {
  const auto* rect = s.GetComponent<RectTransform>();
  return rect ? rect->ScreenCenter() : s.transform().position().xy();
}

// The control's extent on the screen, in pixels: min and max corners.
std::pair<Vec2, Vec2> ExtentOf(const Selectable& s) {
  const auto* rect = s.GetComponent<RectTransform>();
  const Vec2 c = CenterOf(s);
  // Without a rectangle the extent is a single point.
  if (!rect) return {c, c};
  Vec2 k[4];
  rect->GetScreenCorners(k);
  Vec2 lo = k[0], hi = k[0];
  for (const Vec2& p : k) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi};
}

// Whether two extents share some of the axis across `direction`: such a
// control lies straight that way.
bool InLine(const std::pair<Vec2, Vec2>& a, const std::pair<Vec2, Vec2>& b, Vec2 direction) {
  // The comparisons are strict, so touching edges do not count. Moving right, y spans 100 to 150
  // and 140 to 190 are in line, while 100 to 150 and 150 to 200 are not.
  if (direction.x != 0.0f) return a.first.y < b.second.y && b.first.y < a.second.y;
  return a.first.x < b.second.x && b.first.x < a.second.x;
}

bool OnScreen(const Selectable& s) {
  const auto* rect = s.GetComponent<RectTransform>();
  if (!rect) return true;
  Vec2 c[4];
  rect->GetScreenCorners(c);
  // Opposite corners measure size, not position: a control shrunk to half a pixel or less on
  // either axis is refused.
  return std::abs(c[2].x - c[0].x) > 0.5f && std::abs(c[2].y - c[0].y) > 0.5f;
}

}  // namespace

void FocusGroup::Fields(data::FieldVisitor& f) {
  f("primary", primary);
  f("highlightColor", highlightColor);
  f("highlightMargin", highlightMargin);
}

void FocusGroup::OnEnable() {
  // Forgetting the old focus makes the next EnsureFocus start from the primary again.
  focused_ = {};
  ui::Focus(engine()).Add(*this);
}

void FocusGroup::OnDisable() {
  ShowHighlight(false);
  ui::Focus(engine()).Remove(*this);
}

// The first group met going up, starting at the control's own object, owns it; this keeps a nested
// group's controls out of the outer one.
bool FocusGroup::Owns(const Selectable& s) const {
  for (const Transform* t = &s.transform(); t; t = t->parent()) {
    const FocusGroup* group = t->gameObject().GetComponent<FocusGroup>();
    if (group) return group == this;
  }
  return false;
}

bool FocusGroup::IsCandidate(const Selectable& s) const {
  if (!s.isActiveAndEnabled() || !s.navigable() || !s.IsInteractable() || !Owns(s)) return false;
  const UiContext context = UiContext::Of(s.gameObject());
  return context.visible && context.blocksRaycasts;
}

std::vector<Selectable*> FocusGroup::Candidates() const {
  std::vector<Selectable*> out;
  for (Selectable* s : gameObject().GetComponentsInChildren<Selectable>())
    if (IsCandidate(*s)) out.push_back(s);
  return out;
}

Selectable* FocusGroup::focused() const { return focused_.get(); }

// A refused target leaves the existing focus as it was.
bool FocusGroup::Focus(Selectable& target) {
  const std::vector<Selectable*> candidates = Candidates();
  if (std::find(candidates.begin(), candidates.end(), &target) == candidates.end()) return false;
  focused_ = Ref<Selectable>(&target);
  return true;
}

void FocusGroup::EnsureFocus() {
  // The focus still stands: no walk of the group (the navigator asks every frame).
  if (const Selectable* s = focused_.get(); s && IsCandidate(*s)) return;
  const std::vector<Selectable*> candidates = Candidates();
  auto has = [&](const Selectable* s) { return s && std::find(candidates.begin(), candidates.end(), s) != candidates.end(); };
  if (has(focused_.get())) return;
  // A primary that is null, disabled or owned by another group is not in the list, so the first
  // candidate is used instead.
  if (has(primary.get())) focused_ = primary;
  else focused_ = candidates.empty() ? Ref<Selectable>() : Ref<Selectable>(candidates.front());
}

bool FocusGroup::Move(Vec2 direction) {
  EnsureFocus();
  const Selectable* from = focused_.get();
  if (!from) return false;
  const Vec2 origin = CenterOf(*from);
  const auto extent = ExtentOf(*from);
  Selectable* best = nullptr;
  bool bestInLine = false;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : Candidates()) {
    if (s == from || !OnScreen(*s)) continue;
    const Vec2 d = CenterOf(*s) - origin;
    const float along = d.x * direction.x + d.y * direction.y;
    // The target's centre must lie more than one pixel ahead, which drops controls behind or level
    // with the focus.
    if (along <= 1.0f) continue;
    // A control in line beats any off to the side, the nearest first;
    // otherwise straight ahead beats a closer control off to the side.
    const bool inLine = InLine(extent, ExtentOf(*s), direction);
    const float across = std::abs(d.x * direction.y - d.y * direction.x);
    if (!inLine && across > along) continue;  // more to the side than that way
    // Lower is better. Off to the side, 100 ahead and 60 across scores 220 and loses to 150 ahead
    // and 10 across, which scores 170. In line, the small weight on the sideways offset mostly
    // just separates controls at similar distances.
    const float score = inLine ? along + 0.01f * across : along + 2.0f * across;
    // The in-line flag is compared before the score, so an in-line control at 300 still beats a
    // side one at 170. On equal scores the earlier candidate stays.
    if ((inLine && !bestInLine) || (inLine == bestInLine && score < bestScore)) {
      bestScore = score;
      best = s;
      bestInLine = inLine;
    }
  }
  if (!best) return false;
  focused_ = Ref<Selectable>(best);
  return true;
}

// Built on first need, then reused while the Ref still resolves. The colour is read only at
// creation, so changing highlightColor later does not recolour an existing outline.
GameObject& FocusGroup::Highlight() {
  if (GameObject* existing = highlight_.get()) return *existing;
  GameObject& go = scene().CreateGameObject("Focus", &transform());
  go.AddComponent<RectTransform>();
  auto& image = go.AddComponent<Image>();
  image.SetSprite(UiArt::Name("rounded_outline"));
  image.drawMode = SpriteDrawMode::Sliced;
  image.color = highlightColor;
  // The outline lies over the control, so it must not take the pointer from it.
  image.raycastTarget = false;
  highlight_ = Ref<GameObject>(&go);
  return go;
}

void FocusGroup::ShowHighlight(bool show) {
  Selectable* target = focused_.get();
  if (!show || !target) {
    // Hiding uses an existing outline and never creates one.
    if (GameObject* h = highlight_.get()) h->SetActive(false);
    return;
  }
  // The parent is tested before the last child is fetched, so by then the target has at least one
  // child, the outline itself.
  GameObject& h = Highlight();
  // Under the focused control, drawn last: it follows the control's zoom and press.
  if (h.transform().parent() != &target->transform() ||
      target->transform().GetChild(target->transform().childCount() - 1) != &h.transform()) {
    h.transform().SetParent(&target->transform(), false);
    auto* rect = h.GetComponent<RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on the control's corners, this is the extra size: a margin of 10 makes a
    // 200x60 control's outline 220x80, 10 units out on each side.
    rect->SetSizeDelta({2.0f * highlightMargin, 2.0f * highlightMargin});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    h.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  h.SetActive(true);
}

}  // namespace engine::ui
