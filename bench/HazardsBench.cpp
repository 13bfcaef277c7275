/*
 * Builds a beam course and a rock slide in the test yard and measures what they cost in memory
 * once they run steadily. Allocations are counted through `AllocationsOf`, while growth over a
 * long run is read from the C library's heap.
 */
#include <malloc.h>

#include "Measure.h"
#include "gameplay/level/beams/CrystalReceiver.h"
#include "gameplay/level/hazards/rocks/RockCube.h"
#include "level/YardTest.h"

namespace {

class HazardsBench : public YardTest {
protected:
    /// Lets the pools and the particles fill up first.
    double AllocationsIn(float seconds) {
        // These 20 s lie outside the counted work, so that one-off growth is not taken for a
        // steady cost.
        game.Wait(20);
        return AllocationsOf([&] { game.Wait(seconds); });
    }
};

TEST_F(HazardsBench, Beam) {
    Enter();
    Place("level/crystal", -3, 1);
    Place("level/mirror", 0, 1, "angle: 45");
    Place("level/mirror", 0, 4, "angle: 45");
    Place("level/receiver", 4, 4);
    Report("beams: allocations in 10 s over two mirrors", AllocationsIn(10), 0);
    // Without this, a beam that misses the mirrors could report a fine figure for doing too
    // little.
    EXPECT_TRUE(Find<CrystalReceiver>().IsTriggered());
}

TEST_F(HazardsBench, Rocks) {
    Enter();
    Place("level/rock_spawner", 0, 5);
    Place("level/terrain", 0, 0, "points: [[-1, 0], [-1, 2], [4, 0]]");
    Place("level/rock_collector", 8, 0.5f);
    game.Wait(10);
    // The simulated device keeps a record of every thud.
    game.device.vibrations.reserve(1000);
    // The baseline is taken after 10 s of rolling, so the rocks that the pool holds by then are
    // not counted as added.
    const size_t rocks = FindAll<RockCube>().size();
    // As a double, since the heap may also shrink, and an unsigned difference would then wrap
    // round to a huge figure.
    const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks); };
    const double heap = heapInUse();
    game.Wait(600);
    Report("rocks: kilobytes that the heap grows in 10 minutes", (heapInUse() - heap) / 1024, 1);
    Report("rocks: added to the pool in 10 minutes", static_cast<double>(FindAll<RockCube>().size() - rocks), 0);
}

}  // namespace
