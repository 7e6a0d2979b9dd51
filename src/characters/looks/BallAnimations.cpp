/*
 * Builds the ball skeleton's animations as JSON. Each helper chains timed keys onto a builder and
 * returns the result; a key gives its time in seconds, then the value, and sometimes its own
 * easing. All files the fixed clips under the shared animation names, then adds one sparkle loop
 * for each included skin through Premium. Bones, slots and attachments are addressed by plain
 * strings, which must match the skeleton. Clips meant to play together on separate tracks have
 * lengths of their own.
 */
#include "characters/looks/BallAnimations.h"

#include <cmath>
#include <string>

#include "platform/math/Mathf.h"
#include "platform/skeleton/AnimationJson.h"
#include "characters/looks/BallAnimationNames.h"

namespace looks {

using namespace engine;
namespace {

using data::Json;
using A = AnimationJson;

// The default easing handed to a builder; a key that names its own, like OutQuad in Hop, departs
// from it.
constexpr const char* kSmooth = "InOutSine";
const char* const kEyes[] = {"eye_l", "eye_r"};
const char* const kArms[] = {"arm_l", "arm_r"};

// Gives both eyes the same keys so they change together. The builder comes in by reference, which
// a temporary cannot bind to, so callers keep a local one.
A& ShowEyes(A& a, const std::vector<A::Show>& keys) {
  for (const char* eye : kEyes) a.SlotAttachment(eye, keys);
  return a;
}

Json IdleBreathe() {
  // The body widens by 4% as it flattens by 4%, which keeps its apparent volume; the face sinks
  // slightly with it.
  return A(kSmooth).Scale("body", {{0, 1, 1}, {1, 1.04f, 0.96f}, {2, 1, 1}}).Translate("face", {{0, 0, 0}, {1, 0, -0.012f}, {2, 0, 0}}).json;
}

Json IdleBlink() {
  A a(kSmooth);
  a.Scale("body", {{0, 1, 1}, {0.8f, 1.02f, 0.98f}, {1.6f, 1, 1}});
  return ShowEyes(a, {{0, "eye"}, {0.7f, "eye_closed"}, {0.82f, "eye"}}).json;
}

Json IdleLook() {
  A a(kSmooth);
  // Repeated values hold the gaze, left from 0.3 to 1 and right from 1.3 to 2. The blink at 1.1
  // falls inside the crossing between them.
  a.Translate("face", {{0, 0, 0}, {0.3f, -0.05f, 0.01f}, {1, -0.05f, 0.01f}, {1.3f, 0.05f, 0.01f}, {2, 0.05f, 0.01f}, {2.4f, 0, 0}});
  return ShowEyes(a, {{0, "eye"}, {1.1f, "eye_closed"}, {1.2f, "eye"}}).json;
}

Json Hop(float height, float duration) {
  // The top comes at a quarter of the duration and the landing at half; the rest is spent on the
  // ground. A 1.2 s hop peaks at 0.3 and lands at 0.6. The duration must exceed 0.4 s, or the
  // settle key at down + 0.2 would come at or after the last key.
  const float up = duration * 0.25f, down = duration * 0.5f;
  return A(kSmooth)
      .Translate("body", {{0, 0, 0, "OutQuad"}, {up, 0, height, "InQuad"}, {down, 0, 0}, {duration, 0, 0}})
      .Scale("body", {{0, 1.08f, 0.92f}, {up * 0.5f, 0.95f, 1.06f}, {down - 0.05f, 1, 1}, {down + 0.05f, 1.1f, 0.9f}, {down + 0.2f, 1, 1}, {duration, 1, 1}})
      .Rotate("hat_tip", {{0, 0}, {up, -12}, {down + 0.1f, 8}, {duration, 0}})
      .json;
}

Json Jump() {
  return A(kSmooth)
      .Scale("body", {{0, 1.12f, 0.88f}, {0.12f, 0.9f, 1.12f}, {0.4f, 1, 1}, {0.5f, 1.1f, 0.9f}, {0.6f, 1, 1}})
      .Translate("body", {{0, 0, 0, "OutQuad"}, {0.25f, 0, 0.1f, "InQuad"}, {0.5f, 0, 0}, {0.6f, 0, 0}})
      .json;
}

Json Call() {
  A a(kSmooth);
  a.Translate("face", {{0, 0, 0}, {0.25f, 0, 0.06f}, {0.75f, 0, 0.06f}, {1, 0, 0}})
      .Scale("body", {{0, 1, 1}, {0.5f, 0.97f, 1.04f}, {1, 1, 1}})
      .SlotAttachment("mouth", {{0, "mouth_open"}, {0.5f, "mouth_o"}});
  // A single key holds the eyes raised for the whole loop.
  for (const char* eye : kEyes) a.Translate(eye, {{0, 0, 0.02f}});
  return a.json;
}

Json CallArms() {
  A a(kSmooth);
  for (const char* arm : kArms) a.SlotAttachment(arm, {{0, "hand"}});
  // The right arm waves twice while the left bobs once. This loop lasts 0.8 s against the 1 s of
  // Call, so the two line up again only every 4 s.
  return a.Translate("arm_r", {{0, -0.08f, 0.4f}, {0.2f, 0.0f, 0.46f}, {0.4f, -0.08f, 0.4f}, {0.6f, 0.0f, 0.46f}, {0.8f, -0.08f, 0.4f}})
      .Translate("arm_l", {{0, 0.04f, 0}, {0.4f, 0.04f, 0.03f}, {0.8f, 0.04f, 0}})
      .json;
}

Json WinFace() {
  A a(kSmooth);
  ShowEyes(a, {{0, "eye_happy"}});
  a.SlotAttachment("mouth", {{0, "mouth_open"}}).Scale("mouth", {{0, 1, 1}, {0.6f, 1.15f, 1.2f}, {1.2f, 1, 1}});
  for (const char* cheek : {"cheek_l", "cheek_r"}) a.Scale(cheek, {{0, 1.2f, 1.2f}});
  return a.json;
}

Json WinArms() {
  A a(kSmooth);
  for (const char* arm : kArms) a.SlotAttachment(arm, {{0, "hand"}});
  // The arms use mirrored x values and equal heights, so they rise together.
  return a.Translate("arm_l", {{0, 0.1f, 0.44f}, {0.3f, 0.03f, 0.52f}, {0.6f, 0.1f, 0.44f}})
      .Translate("arm_r", {{0, -0.1f, 0.44f}, {0.3f, -0.03f, 0.52f}, {0.6f, -0.1f, 0.44f}})
      .json;
}

// Ends at 1.2 s, well inside the 2 s the death sequence allows.
Json Die() {
  A a(kSmooth);
  ShowEyes(a, {{0, "eye_dead"}});
  // Fading to white with zero alpha changes only the opacity; fading to another colour would tint
  // the hat on its way out.
  const Color gone = Color::White().WithAlpha(0.0f), grey = Color::Hex(0xBDBDBD);
  return a.SlotAttachment("mouth", {{0, "mouth_o"}})
      .Rotate("face", {{0, 0}, {0.1f, -10}, {0.2f, 10}, {0.3f, -6}, {0.4f, 0}})
      .Scale("body", {{0, 1, 1}, {0.15f, 1.15f, 0.85f}, {1.2f, 1.3f, 0.55f}})
      .Translate("body", {{0, 0, 0}, {1.2f, 0, -0.2f}})
      .Translate("hat", {{0, 0, 0, "OutQuad"}, {0.5f, 0.18f, 0.35f, "InQuad"}, {1, 0.3f, 0.1f}})
      .Rotate("hat", {{0, 0}, {1, -60}})
      .SlotColor("hat", {{0, Color::White()}, {0.8f, Color::White()}, {1, gone}})
      .SlotColor("hat_tip", {{0, Color::White()}, {0.8f, Color::White()}, {1, gone}})
      .SlotColor("body", {{0, Color::White()}, {1.2f, grey}})
      .SlotColor("pattern", {{0, Color::White()}, {1.2f, grey}})
      .json;
}

Json BodyBreathe() {
  // Moves the hat tip instead of the face, leaving the face to the eye and mouth clips that play
  // alongside.
  return A(kSmooth).Scale("body", {{0, 1, 1}, {1, 1.04f, 0.96f}, {2, 1, 1}}).Rotate("hat_tip", {{0, 0}, {1, 6}, {2, 0}}).json;
}

Json BodySway() {
  // The hat tip turns against the body, so it seems to lag behind the sway.
  return A(kSmooth)
      .Rotate("body", {{0, 0}, {0.6f, 6}, {1.8f, -6}, {2.4f, 0}})
      .Rotate("hat_tip", {{0, 0}, {0.6f, -8}, {1.8f, 8}, {2.4f, 0}})
      .json;
}

Json EyesBlink() {
  A a;
  // Duration holds the reopened eyes from 2.84 to 3 s before the loop repeats.
  return ShowEyes(a, {{0, "eye"}, {2.7f, "eye_closed"}, {2.84f, "eye"}}).Duration(3).json;
}

Json EyesLook() {
  A a(kSmooth);
  const std::vector<A::Pair> look{{0, 0, 0}, {0.4f, -0.03f, 0}, {1.4f, -0.03f, 0}, {1.8f, 0.03f, 0.01f}, {2.8f, 0.03f, 0.01f}, {3.2f, 0, 0}};
  for (const char* bone : {"eye_l", "eye_r", "brow_l", "brow_r"}) a.Translate(bone, look);
  return ShowEyes(a, {{0, "eye"}}).json;
}

Json EyesWink() {
  A a(kSmooth);
  // Only the right eye and its brow act, between 1.5 and 1.9 s; the left eye is keyed open
  // throughout.
  a.SlotAttachment("eye_l", {{0, "eye"}}).SlotAttachment("eye_r", {{0, "eye"}, {1.5f, "eye_happy"}, {1.9f, "eye"}});
  return a.Translate("brow_r", {{0, 0, 0}, {1.5f, 0, 0.03f}, {1.9f, 0, 0}}).Duration(3.6f).json;
}

Json MouthSmile() { return A(kSmooth).Scale("mouth", {{0, 1, 1}, {1, 1.12f, 1.1f}, {2, 1, 1}}).json; }

Json MouthTalk() {
  // The last scale key, at 0.8, gives the mouth shape set at 0.6 time to be seen; the attachment
  // keys alone would end the clip there.
  return A(kSmooth)
      .SlotAttachment("mouth", {{0, "mouth"}, {0.2f, "mouth_open"}, {0.4f, "mouth"}, {0.6f, "mouth_o"}})
      .Scale("mouth", {{0, 1, 1}, {0.2f, 1, 1.1f}, {0.4f, 1, 1}, {0.8f, 1, 1}})
      .json;
}

Json MouthGrin() {
  A a(kSmooth);
  a.SlotAttachment("mouth", {{0, "mouth"}, {1, "mouth_open"}, {2.2f, "mouth"}});
  for (const char* cheek : {"cheek_l", "cheek_r"}) a.Scale(cheek, {{0, 1, 1}, {1, 1.25f, 1.25f}, {2.2f, 1, 1}});
  return a.Duration(3).json;
}

// ---- showcase loops: only the sparkle bones and slots ----

const char* const kSparkles[] = {"fx_1", "fx_2", "fx_3"};

Json Orbit(Color c) {
  A a(kSmooth);
  // Linear keeps the turn even across the loop's seam, where the default easing would slow it at
  // both ends.
  a.Rotate("fx", {{0, 0, "Linear"}, {2.4f, -360}});
  for (int i = 0; i < 3; ++i) {
    // Staggers the shrinking: the last sparkle has a shift of 0.8, so it is smallest at 1.4 and
    // full again at 2.0, still inside the 2.4 s turn.
    const float shift = 0.4f * static_cast<float>(i);
    a.SlotColor(kSparkles[i], {{0, c}});
    a.Scale(kSparkles[i], {{0, 1, 1}, {0.6f + shift, 0.55f, 0.55f}, {1.2f + shift, 1, 1}, {2.4f, 1, 1}});
  }
  return a.json;
}

// Each sparkle flares in turn where it stands, then all rest a moment.
Json Twinkle(Color c) {
  A a(kSmooth);
  const Color off = c.WithAlpha(0.0f);
  for (int i = 0; i < 3; ++i) {
    // The last sparkle starts at 1.2, peaks at 1.5 and is out at 1.8, leaving 0.2 s of rest. For
    // the first one, start is 0, so its two opening keys coincide with equal values.
    const float start = 0.6f * static_cast<float>(i);
    a.SlotColor(kSparkles[i], {{0, off}, {start, off}, {start + 0.3f, c}, {start + 0.6f, off}, {2.0f, off}});
    a.Scale(kSparkles[i], {{0, 0.2f, 0.2f}, {start, 0.2f, 0.2f}, {start + 0.3f, 1.3f, 1.3f}, {start + 0.6f, 0.2f, 0.2f}, {2.0f, 0.2f, 0.2f}});
  }
  return a.json;
}

// Sparkles drift up past the ball, fading in and out, a third of the loop apart.
Json Rise(Color c) {
  constexpr float kLoop = 1.5f, kFrom = -0.7f, kTo = 0.5f;
  constexpr int kSteps = 6;  // keys per loop; sparkle i runs 2 * i steps ahead
  // Built without kSmooth, since easing between each pair of keys would make the steady drift
  // stutter.
  A a;
  for (int i = 0; i < 3; ++i) {
    std::vector<A::Pair> moves;
    std::vector<A::Tint> tints;
    auto add = [&](float t, int phaseSteps) {
      // Phase runs from 0 at the bottom to 1 at the top. Three steps give 0.5: height -0.1 and the
      // colour's full alpha. The sine is zero at both ends, which hides the jump back down.
      const float phase = static_cast<float>(phaseSteps) / kSteps;
      moves.push_back({t, 0, kFrom + (kTo - kFrom) * phase});
      tints.push_back({t, c.WithAlpha(c.a * std::sin(Mathf::PI * phase))});
    };
    for (int k = 0; k <= kSteps; ++k) {
      const float t = kLoop * static_cast<float>(k) / kSteps;
      // Sparkle 1 starts at phase 2 and reaches 6 at k = 4, where a second key at the same time
      // drops it to 0. It then passes 1 and ends on 2, where it began, so the loop closes without
      // a jump.
      int phase = k + 2 * i;
      if (phase > kSteps) phase -= kSteps;
      add(t, phase);
      // Skipped on the last key, where the loop's restart itself brings sparkle 0 back to the
      // bottom.
      if (phase == kSteps && k < kSteps) add(t, 0);  // back to the bottom at once
    }
    a.Translate(kSparkles[i], moves).SlotColor(kSparkles[i], tints);
  }
  return a.Duration(kLoop).json;
}

}  // namespace

Json BallAnimations::Premium(const BallLook& look) {
  switch (look.effect) {
    case PremiumEffect::Orbit: return Orbit(look.sparkle);
    case PremiumEffect::Twinkle: return Twinkle(look.sparkle);
    case PremiumEffect::Rise: return Rise(look.sparkle);
  }
  // Reached only by a value outside the listed effects; it falls back to Orbit.
  return Orbit(look.sparkle);
}

Json BallAnimations::All(const std::vector<BallLook>& skins) {
  using N = BallAnimationNames;
  // Hop serves three clips with different height and duration: the idle hop, the win jump and the
  // menu bounce.
  Json all = {
      {std::string(N::kIdles[0]), IdleBreathe()}, {std::string(N::kIdles[1]), IdleBlink()},
      {std::string(N::kIdles[2]), IdleLook()},    {std::string(N::kIdles[3]), Hop(0.12f, 1.2f)},
      {std::string(N::kCall[0]), Call()},         {std::string(N::kCall[1]), CallArms()},
      {std::string(N::kWin[0]), Hop(0.18f, 0.8f)}, {std::string(N::kWin[1]), WinFace()},
      {std::string(N::kWin[2]), WinArms()},       {std::string(N::kDie), Die()},
      {std::string(N::kJump), Jump()},            {std::string(N::kBodies[0]), BodyBreathe()},
      {std::string(N::kBodies[1]), Hop(0.08f, 0.9f)}, {std::string(N::kBodies[2]), BodySway()},
      {std::string(N::kEyes[0]), EyesBlink()},    {std::string(N::kEyes[1]), EyesLook()},
      {std::string(N::kEyes[2]), EyesWink()},     {std::string(N::kMouths[0]), MouthSmile()},
      {std::string(N::kMouths[1]), MouthTalk()},  {std::string(N::kMouths[2]), MouthGrin()},
  };
  // Skins that are not included get no clip. The skin name makes the key, so of two included skins
  // sharing a name the later one's clip remains.
  for (const BallLook& look : skins)
    if (look.included()) all[N::Premium(look.skinName)] = Premium(look);
  return all;
}

}  // namespace looks
