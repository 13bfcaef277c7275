#pragma once

#include <functional>
#include <string_view>

/// The processor time that a piece of work takes, so that a busy machine counts for little.
double SecondsOf(const std::function<void()>& work);
/// How often a piece of work calls `new`.
double AllocationsOf(const std::function<void()>& work);

/// Prints a figure beside the most that it should be.
void Report(std::string_view what, double figure, double target);
