/*
 * Draws the rewarded ad that the local network is playing and turns the player's input into a
 * request to close it. The view keeps no playback state of its own: visibility and painting both
 * ask the network for its current playback, so a frame shows what the last clock step left there.
 * Input runs the other way, from a click on the close button through the back action to the
 * network, which ends the ad.
 */
#include "platform/services/AdOverlayView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/services/LocalAdNetwork.h"

namespace engine {
namespace {

using Rect = OverlayPainter::Rect;

constexpr Color kBackdrop = Color::Hex(0x0E1116);
constexpr Color kVideoFrom = Color::Hex(0x2B4C7E);
constexpr Color kVideoTo = Color::Hex(0x7E2B5C);
constexpr Color kBall = Color::Hex(0xF2C94C);
constexpr Color kTrack = Color::Hex(0x3A3F47);
constexpr Color kBar = Color::Hex(0xF2C94C);
constexpr Color kText = Color::White();
constexpr Color kHint = Color::Hex(0xA0A8B4);
constexpr Color kCloseDisc = Color::Hex(0x3A3F47);
constexpr float kBounces = 3.0f;  // across the frame during the video

// A 16:9 frame of the "video", a little above the middle.
Rect VideoFrame(Vec2 screen) {
  // The tighter limit wins, so the frame fits both ways. At 1920x1080 the limits are 1344 and
  // 1056, giving 1056x594; at 1080x1920 the first one, 756, decides.
  const float width = std::min(screen.x * 0.7f, screen.y * 0.55f * 16.0f / 9.0f);
  const Vec2 size{width, width * 9.0f / 16.0f};
  return Rect::Centered({screen.x * 0.5f, screen.y * 0.45f}, size);
}

// 0 -> 1 -> 0 as t goes 0 -> 0.5 -> 1.
float Triangle(float t) { return 1.0f - std::abs(2.0f * (t - std::floor(t)) - 1.0f); }

void PaintVideo(OverlayPainter& painter, const Rect& frame, float progress) {
  painter.Fill(frame, Color::Lerp(kVideoFrom, kVideoTo, progress));
  const float radius = frame.size.y * 0.1f;
  // Insetting by the radius keeps the ball inside the frame. Triangle makes three trips there and
  // back: progress 1/6 gives Triangle(0.5) = 1, the right side, and progress 1 ends on the left.
  const float x = frame.min.x + radius + (frame.size.x - 2.0f * radius) * Triangle(progress * kBounces);
  // Two hops per trip, with the zeros of the sine falling where the ball touches a side. At
  // progress 1, held through the end card, it rests on the floor.
  const float hop = std::abs(std::sin(progress * kBounces * 2.0f * std::numbers::pi_v<float>));
  const float y = frame.min.y + frame.size.y - radius - (frame.size.y * 0.6f) * hop;
  painter.Circle({x, y}, radius, kBall);
}

void PaintProgress(OverlayPainter& painter, const Rect& frame, float progress) {
  const Rect track{{frame.min.x, frame.min.y + frame.size.y + frame.size.y * 0.04f}, {frame.size.x, frame.size.y * 0.025f}};
  painter.Fill(track, kTrack);
  painter.Fill({track.min, {track.size.x * progress, track.size.y}}, kBar);
}

void PaintCaptions(OverlayPainter& painter, const Rect& frame, const AdPlayback& ad, Vec2 screen) {
  const float em = std::max(14.0f, screen.y * 0.035f);
  painter.Label("Rewarded video", {screen.x * 0.5f, frame.min.y - em * 1.2f}, em, kText, true);
  const float below = frame.min.y + frame.size.y + em * 1.6f;
  // The network's flag picks the text, not the countdown, so a reward is announced once it has
  // really been raised.
  if (ad.rewardEarned) {
    painter.Label("Reward earned!", {screen.x * 0.5f, below}, em, kText, true);
    painter.Label("Closing in a moment", {screen.x * 0.5f, below + em * 1.3f}, em * 0.7f, kHint);
  } else {
    painter.Label("Reward in " + std::to_string(ad.SecondsLeft()) + " s", {screen.x * 0.5f, below}, em, kText, true);
    painter.Label("Closing now gives no reward", {screen.x * 0.5f, below + em * 1.3f}, em * 0.7f, kHint);
  }
}

}  // namespace

AdOverlayView::AdOverlayView(std::weak_ptr<LocalAdNetwork> network) : ModalOverlay(kOrder), network_(std::move(network)) {}

bool AdOverlayView::Visible() const {
  const auto network = network_.lock();
  return network && network->playback().has_value();
}

Rect AdOverlayView::CloseButton(Vec2 screen) {
  const float side = std::max(32.0f, screen.y * 0.08f);
  // The right and top margins are both 0.4 of a side. At 1920x1080 the side is 86.4, so the button
  // starts at x 1799.04, y 34.56. Paint and Click must pass the same screen size for the picture
  // and the hit area to agree.
  return {{screen.x - side * 1.4f, side * 0.4f}, {side, side}};
}

void AdOverlayView::Paint(OverlayPainter& painter, Vec2 screen) const {
  const auto network = network_.lock();
  // One snapshot serves the whole frame, and it is empty both when the network is gone and when
  // nothing plays.
  const std::optional<AdPlayback> ad = network ? network->playback() : std::nullopt;
  if (!ad) return;
  painter.Fill({{}, screen}, kBackdrop);
  const Rect frame = VideoFrame(screen);
  PaintVideo(painter, frame, ad->VideoProgress());
  PaintProgress(painter, frame, ad->VideoProgress());
  PaintCaptions(painter, frame, *ad, screen);
  const Rect close = CloseButton(screen);
  painter.Circle(close.Center(), close.size.x * 0.5f, kCloseDisc);
  painter.Cross(close.Center(), close.size.x * 0.45f, close.size.x * 0.08f, kText);
}

void AdOverlayView::Click(Vec2 point, Vec2 screen) {
  if (CloseButton(screen).Contains(point)) Back();
}

void AdOverlayView::Back() {
  if (const auto network = network_.lock()) network->ClosePlayback();
}

}  // namespace engine
