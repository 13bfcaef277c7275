#include "Measure.h"

#include <fmt/core.h>

#include <cstdlib>
#include <ctime>
#include <new>

namespace {

thread_local double allocations = 0;

}  // namespace

void* operator new(size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

double SecondsOf(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double AllocationsOf(const std::function<void()>& work) {
    const double before = allocations;
    work();
    return allocations - before;
}

void Report(std::string_view what, double figure, double target) {
    fmt::print("{:<72} {:>8.2f}   at most {:<6}{}\n", what, figure, target, figure > target ? " MISSED" : "");
}
