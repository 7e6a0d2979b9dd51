// The slot rules behind every weak handle (objects, tasks, routines, tweens).
#include <gtest/gtest.h>

#include "platform/object/HandlePool.h"

namespace {

using engine::Handle;
using engine::HandlePool;

TEST(HandlePoolTest, AHandleIsAbsentOnceFreedEvenAfterItsSlotIsReused) {
  HandlePool pool;
  const Handle first = pool.Acquire();
  // Held through the whole test, to show that freeing and reusing its neighbour leaves it alone.
  const Handle other = pool.Acquire();
  ASSERT_TRUE(pool.Live(first));
  ASSERT_TRUE(pool.Release(first));
  EXPECT_FALSE(pool.Live(first));

  const Handle reuse = pool.Acquire();
  EXPECT_EQ(reuse.slot, first.slot);  // the freed slot comes back...
  EXPECT_NE(reuse.generation, first.generation);
  EXPECT_FALSE(pool.Live(first));  // ...but never to the old handle
  EXPECT_TRUE(pool.Live(reuse));
  EXPECT_TRUE(pool.Live(other));
  EXPECT_EQ(pool.liveCount(), 2u);
}

TEST(HandlePoolTest, AStaleHandleCannotFreeTheSlotsNewOwner) {
  HandlePool pool;
  const Handle stale = pool.Acquire();
  pool.Release(stale);
  const Handle owner = pool.Acquire();
  // Both handles name the same slot and differ only in generation, which is what must stop Release
  // and Retire from ending the new owner.
  EXPECT_FALSE(pool.Release(stale));
  EXPECT_FALSE(pool.Retire(stale));
  EXPECT_TRUE(pool.Live(owner));
  EXPECT_EQ(pool.liveCount(), 1u);
}

TEST(HandlePoolTest, NoHandleNamesAnythingThatWasNeverAcquired) {
  HandlePool pool;
  EXPECT_FALSE(pool.Live(Handle{}));
  const Handle h = pool.Acquire();
  EXPECT_FALSE(pool.Live(Handle{}));  // slot 0 is live now, but not generation 0
  // One slot past the only one handed out: an index out of range reads as absent.
  EXPECT_FALSE(pool.Live(Handle{h.slot + 1, h.generation}));
  EXPECT_FALSE(pool.Release(Handle{}));
}

TEST(HandlePoolTest, FreedSlotsAreReusedNewestFirst) {
  HandlePool pool;
  const Handle a = pool.Acquire();
  const Handle b = pool.Acquire();
  pool.Release(a);
  pool.Release(b);
  EXPECT_EQ(pool.Acquire().slot, b.slot);
  EXPECT_EQ(pool.Acquire().slot, a.slot);
  // Both freed slots are taken again, so the pool has to grow, after slots 0 and 1.
  EXPECT_EQ(pool.Acquire().slot, 2u);
  EXPECT_EQ(pool.size(), 3u);
}

TEST(HandlePoolTest, ARetiredSlotIsAbsentAtOnceButReusedOnlyAfterRecycle) {
  HandlePool pool;
  const Handle retired = pool.Acquire();
  ASSERT_TRUE(pool.Retire(retired));
  EXPECT_FALSE(pool.Live(retired));
  EXPECT_EQ(pool.liveCount(), 0u);

  // Retire ends the handle but holds its slot back, so this call must get another one.
  const Handle fresh = pool.Acquire();
  EXPECT_NE(fresh.slot, retired.slot);
  // Takes the slot number, since the handle itself is already dead.
  pool.Recycle(retired.slot);
  const Handle reuse = pool.Acquire();
  EXPECT_EQ(reuse.slot, retired.slot);
  // The return of the slot does not revive the handle that was retired.
  EXPECT_FALSE(pool.Live(retired));
  EXPECT_TRUE(pool.Live(reuse));
}

}  // namespace
