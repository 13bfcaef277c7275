/*
 * Supplies the clocks, the allocation counter and the reports that the benchmarks share. Linking
 * it replaces the program's global `new` and `delete`, which is how `AllocationsOf` can count
 * without any help from the measured code.
 */
#include "Measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// One counter for each thread, so what other threads allocate meanwhile does not show up in a
// measurement.
thread_local double allocations = 0;

}  // namespace

// The standard `new[]` calls this too, so arrays are counted. Direct calls of `malloc` are not.
void* operator new(size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

// Memory from `malloc` has to go back through `free`, so the operators can only be replaced
// together.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

double SecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double SecondsOf(const std::function<void()>& work) {
    const double start = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
    work();
    return SecondsOn(CLOCK_THREAD_CPUTIME_ID) - start;
}

double AllocationsOf(const std::function<void()>& work) {
    const double before = allocations;
    work();
    return allocations - before;
}

double Percentile(std::vector<double> figures, size_t percent) {
    std::ranges::sort(figures);
    // Rounds the place down: of 2000 figures, the 50th percentile is at 1999 * 50 / 100 = 999.
    // With no figures the size less one wraps round to a huge index, and `at` throws.
    return figures.at((figures.size() - 1) * percent / 100);
}

void Report(std::string_view what, double figure, double target) {
    // A figure equal to its target still passes.
    fmt::print("{:<100} {:>8.2f}   at most {:<6}{}\n", what, figure, target, figure > target ? " MISSED" : "");
}

void Worst::Note(double figure, std::string_view name) {
    figures.push_back(figure);
    // Of equal figures the first keeps its name. As `highest` starts at -1, even a first figure of
    // 0 gets a culprit.
    if (figure <= highest) return;
    highest = figure;
    culprit = name;
}

void Worst::Report(std::string_view what, double target) const {
    const auto misses = std::ranges::count_if(figures, [=](double figure) { return figure > target; });
    ::Report(fmt::format("{} ({}; median {:.1f}, {} of {} over)", what, culprit, Percentile(figures, 50), misses,
                         figures.size()),
             highest, target);
}
