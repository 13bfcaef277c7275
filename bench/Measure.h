#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

double SecondsOn(clockid_t clock);
/// The processor time that a piece of work takes on this thread, so that a busy machine counts for little.
double SecondsOf(const std::function<void()>& work);
/// How often a piece of work calls `new`.
double AllocationsOf(const std::function<void()>& work);

double Percentile(std::vector<double> figures, size_t percent);

/// Prints a figure beside the most that it should be.
void Report(std::string_view what, double figure, double target);

/// The highest of many figures, and whose it is.
class Worst {
public:
    void Note(double figure, std::string_view name);
    /// With the median and the number of misses.
    void Report(std::string_view what, double target) const;

private:
    std::vector<double> figures;
    double highest = -1;
    std::string culprit;
};
