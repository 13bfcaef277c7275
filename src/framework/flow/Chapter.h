#pragma once

#include <algorithm>
#include <iterator>

inline constexpr int LEVELS_PER_CHAPTER = 8;

constexpr int ChapterOf(int level) {
    return (std::max(level, 1) - 1) / LEVELS_PER_CHAPTER;
}
/// From 0 to 7.
constexpr int PlaceInChapter(int level) {
    return (std::max(level, 1) - 1) % LEVELS_PER_CHAPTER;
}
constexpr bool IsBossLevel(int level) {
    return level % LEVELS_PER_CHAPTER == 0;
}

/// The chapter of the level that is being played.
int CurrentChapter();

/// The entry for the current chapter. The list repeats, and must not be empty.
template <class List>
const auto& ForCurrentChapter(const List& list) {
    return list[CurrentChapter() % std::size(list)];
}
