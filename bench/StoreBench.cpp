/*
 * Times single writes to a store that already holds a long campaign's progress, and reports the
 * median so that a few slow writes do not decide the result.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "Measure.h"
#include "app/DataFolder.h"
#include "platform/device/Folders.h"

TEST(StoreBench, Write) {
    using Clock = std::chrono::steady_clock;
    const TemporaryFolder folder;
    const DataFolder data(folder.Path());
    // Fills the store first, so that the writes do not meet an empty one.
    for (int level = 1; level <= 275; ++level) Prefs::SetString(fmt::format("Stats_{}_Block", level), "31");

    std::vector<double> microseconds;
    for (int coins = 0; coins < 2000; ++coins) {
        // Real time, not processor time, as a write may also wait for the disk.
        const auto start = Clock::now();
        // A new value each time, so no write repeats what is already stored.
        Prefs::SetInt("Coin", coins);
        microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    Report("store: microseconds for a write, at the median", Percentile(microseconds, 50), 100);
}
