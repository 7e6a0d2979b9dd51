#include <functional>
#include <ostream>
#include <vector>

#include "TweenFixture.h"

namespace tween_test {
namespace {

using engine::Ease;
using engine::LoopType;

// Frame numbers count from the frame after the tween was made (frame 1).
class TweenTiming : public TweenFixture {
 protected:
  // Steps until `done` is set and returns the frame that set it (-1 if none did).
  int FrameOf(const bool& done, int limit = 2000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (done) return frame;
    }
    return -1;
  }
  engine::Tween Move(engine::Transform& t, float x, float seconds) {
    return tweens().LocalMoveX(t, x, seconds).SetEase(Ease::Linear);
  }
};

struct EndCase {
  float delay;
  float duration;
  int frame;  // round((delay + duration) * 60)
};

std::ostream& operator<<(std::ostream& out, const EndCase& c) {
  return out << "delay " << c.delay << " s, " << c.duration << " s";
}

class TweenEnds : public TweenTiming, public ::testing::WithParamInterface<EndCase> {};

// Frame times add up to a hair under a whole number of frames; the frame a
// tween's time ends on must still end it, and a time between two frames ends
// on the nearer one.
TEST_P(TweenEnds, OnTheFrameNearestItsEnd) {
  const EndCase& c = GetParam();
  engine::Transform& t = MakeObject();
  bool done = false;
  Move(t, 1.0f, c.duration).SetDelay(c.delay).OnComplete([&] { done = true; });
  EXPECT_EQ(FrameOf(done), c.frame);
  EXPECT_EQ(t.localPosition().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Durations, TweenEnds,
                         ::testing::Values(EndCase{0.0f, 2.0f, 120}, EndCase{0.0f, 0.6f, 36}, EndCase{0.0f, 1.3f, 78},
                                           EndCase{0.0f, 0.3f, 18}, EndCase{1.5f, 0.25f, 105},
                                           EndCase{1.0f, 0.6f, 96}, EndCase{0.0f, 0.99f, 59},
                                           EndCase{0.0f, 1.01f, 61}, EndCase{0.51f, 0.3f, 49},
                                           EndCase{0.0f, 0.001f, 1}));

// A run that ends between frames hands the rest of the frame (or what it fell
// short) to the next run, so ten runs of 59.4 frames take 594, not 590 or 600.
TEST_F(TweenTiming, LoopsCarryTheTimeLeftOverAtEachEnd) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
    engine::Transform& t = MakeObject();
    bool done = false;
    Move(t, 1.0f, 0.99f).SetLoops(10, type).OnComplete([&] { done = true; });
    EXPECT_EQ(FrameOf(done), 594) << static_cast<int>(type);
  }
}

// The spike's cycle as one looping sequence: pause, rise, pause, fall.
TEST_F(TweenTiming, SequenceStepsAndLoopsKeepTheirExactTimes) {
  engine::Transform& t = MakeObject();
  std::vector<int> risen;
  std::vector<int> cycles;
  int frame = 0;
  bool done = false;
  engine::Sequence seq = tweens().CreateSequence();
  seq.AppendInterval(1.5f)
      .Append(tweens().LocalMoveY(t, 1.0f, 0.25f).SetEase(Ease::InExpo).OnComplete([&] { risen.push_back(frame); }))
      .AppendInterval(1.0f)
      .Append(tweens().LocalMoveY(t, 0.0f, 0.6f).SetEase(Ease::InExpo))
      .AppendCallback([&] { cycles.push_back(frame); })
      .SetLoops(5, LoopType::Restart)
      .OnComplete([&] { done = true; });
  while (!done && frame < 2000) {
    ++frame;
    Frames(1);
  }
  EXPECT_EQ(frame, 5 * 201);
  EXPECT_EQ(risen, (std::vector<int>{105, 306, 507, 708, 909}));
  EXPECT_EQ(cycles, (std::vector<int>{201, 402, 603, 804, 1005}));
  EXPECT_EQ(t.localPosition().y, 0.0f);
}

// Steps between frames: the second step starts where the first one's time
// ended, so the whole takes the sum of its steps, rounded once.
TEST_F(TweenTiming, ASequenceStepStartsWithTheTimeItsPredecessorLeft) {
  engine::Transform& t = MakeObject();
  int frame = 0;
  std::vector<int> ends;
  engine::Sequence seq = tweens().CreateSequence();
  for (int k = 0; k < 10; ++k)
    seq.Append(Move(t, static_cast<float>(k + 1), 0.99f).OnComplete([&] { ends.push_back(frame); }));
  seq.Play();
  while (seq.IsActive() && frame < 2000) {
    ++frame;
    Frames(1);
  }
  EXPECT_EQ(ends, (std::vector<int>{59, 119, 178, 238, 297, 356, 416, 475, 535, 594}));
  EXPECT_EQ(frame, 594);
}

// A move chained from another's OnComplete starts on the next frame: each link
// takes its own whole number of frames.
TEST_F(TweenTiming, ChainedMovesStartOnTheFrameAfterThePreviousEnded) {
  engine::Transform& t = MakeObject();
  std::vector<int> ends;
  int frame = 0;
  std::function<void(int)> leg = [&](int left) {
    Move(t, static_cast<float>(left & 1), 2.0f).OnComplete([&, left] {
      ends.push_back(frame);
      if (left > 1) leg(left - 1);
    });
  };
  leg(10);
  while (ends.size() < 10 && frame < 3000) {
    ++frame;
    Frames(1);
  }
  ASSERT_EQ(ends.size(), 10u);
  for (size_t k = 0; k < ends.size(); ++k) EXPECT_EQ(ends[k], 120 * static_cast<int>(k + 1)) << "leg " << k;
}

}  // namespace
}  // namespace tween_test
