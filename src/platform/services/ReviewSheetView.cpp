/*
 * Draws the review sheet and turns clicks and the back key into calls on the review service. The
 * view keeps no rating of its own: Visible and Paint read the service's sheet each time, and Click
 * and Back change it. Paint and Click both take their rectangles from Layout::For, so what is
 * pressed matches what is drawn as long as both get the same screen size.
 */
#include "platform/services/ReviewSheetView.h"

#include <algorithm>

#include "platform/services/LocalReviewService.h"

namespace engine {
namespace {

using Rect = OverlayPainter::Rect;

constexpr Color kShade = Color(0.0f, 0.0f, 0.0f, 0.6f);
constexpr Color kPanel = Color::Hex(0xF7F7F2);
constexpr Color kTitle = Color::Hex(0x1E2329);
constexpr Color kHint = Color::Hex(0x5C6670);
constexpr Color kStarOn = Color::Hex(0xF2B632);
constexpr Color kStarOff = Color::Hex(0xC9CDD2);
constexpr Color kButton = Color::Hex(0xDDE1E5);
constexpr Color kSubmit = Color::Hex(0x2E8B57);
constexpr Color kButtonText = Color::White();

}  // namespace

// Every size follows from the panel width, which is 90% of the shorter screen side, so the panel
// fits in either orientation. A 1920 by 1080 screen gives a panel 972 wide and about 603 high,
// with stars 121.5 wide.
ReviewSheetView::Layout ReviewSheetView::Layout::For(Vec2 screen) {
  Layout l;
  const float width = std::min(screen.x * 0.9f, screen.y * 0.9f);
  const Vec2 size{width, width * 0.62f};
  l.panel = Rect::Centered(screen * 0.5f, size);
  const float star = width / 8.0f;
  for (size_t i = 0; i < l.stars.size(); ++i) {
    // Star 2 sits on the panel's centre line. Centres are 1.25 star widths apart, which leaves a
    // quarter star between neighbours, so their click areas do not overlap.
    const float x = l.panel.Center().x + (static_cast<float>(i) - 2.0f) * star * 1.25f;
    l.stars[i] = Rect::Centered({x, l.panel.min.y + size.y * 0.5f}, {star, star});
  }
  const Vec2 button{width * 0.36f, size.y * 0.16f};
  const float y = l.panel.min.y + size.y * 0.82f;
  // The button centres are 0.42 of the width apart and each button is 0.36 wide, leaving a gap of
  // 0.06.
  l.notNow = Rect::Centered({l.panel.Center().x - width * 0.21f, y}, button);
  l.submit = Rect::Centered({l.panel.Center().x + width * 0.21f, y}, button);
  return l;
}

ReviewSheetView::ReviewSheetView(std::weak_ptr<LocalReviewService> service)
    : ModalOverlay(kOrder), service_(std::move(service)) {}

bool ReviewSheetView::Visible() const {
  const auto service = service_.lock();
  // A service that is gone counts as hidden, just like one with no sheet up.
  return service && service->sheet().has_value();
}

void ReviewSheetView::Paint(OverlayPainter& painter, Vec2 screen) const {
  const auto service = service_.lock();
  if (!service || !service->sheet()) return;
  const int stars = service->sheet()->stars;
  const Layout l = Layout::For(screen);
  const float em = l.panel.size.y * 0.09f;
  painter.Fill({{}, screen}, kShade);
  painter.Fill(l.panel, kPanel);
  painter.Label("Enjoying Twinroll?", {l.panel.Center().x, l.panel.min.y + em * 1.5f}, em, kTitle, true);
  painter.Label("Tap a star to rate it in the store", {l.panel.Center().x, l.panel.min.y + em * 2.9f}, em * 0.6f, kHint);
  // A rating of 3 lights the stars at index 0 to 2.
  for (size_t i = 0; i < l.stars.size(); ++i)
    painter.Star(l.stars[i].Center(), l.stars[i].size.x * 0.5f, static_cast<int>(i) < stars ? kStarOn : kStarOff);
  painter.Fill(l.notNow, kButton);
  painter.Label("Not now", l.notNow.Center(), em * 0.7f, kTitle);
  // Faded until a star is picked, in step with Submit, which ignores a press at 0 stars.
  painter.Fill(l.submit, stars > 0 ? kSubmit : kSubmit.WithAlpha(0.4f));
  painter.Label("Submit", l.submit.Center(), em * 0.7f, kButtonText, true);
}

void ReviewSheetView::Click(Vec2 point, Vec2 screen) {
  const auto service = service_.lock();
  if (!service) return;
  const Layout l = Layout::For(screen);
  // Index i stands for a rating of i + 1. The star row ends above the buttons, so one click cannot
  // both rate and submit.
  for (size_t i = 0; i < l.stars.size(); ++i)
    if (l.stars[i].Contains(point)) service->ChooseStars(static_cast<int>(i) + 1);
  if (l.notNow.Contains(point)) service->NotNow();
  if (l.submit.Contains(point)) service->Submit();
}

void ReviewSheetView::Back() {
  // Back counts as Not now: the sheet closes with no rating sent, and the launch still finishes.
  if (const auto service = service_.lock()) service->NotNow();
}

}  // namespace engine
