/*
 * Averages what the trials of a campaign lost in each chapter of each mode, and prints it as a
 * line of figures with a bar. `CurveOf` first sums the losses by mode and chapter, then divides by
 * the plays.
 */
#include "prove/Curve.h"

#include <fmt/format.h>

#include <map>

#include "framework/flow/Chapter.h"

namespace {

/// A mark of the bar for each tenth of a HP that a level costs.
constexpr float MARKS_PER_HP = 10;
constexpr int LONGEST_BAR = 50;

struct Chapter {
    int plays = 0;
    int firstLevel = std::numeric_limits<int>::max();
    int lastLevel = 0;
    Losses losses;
};

}  // namespace

std::string CurveOf(std::span<const Trial> trials, const Tally& tally) {
    std::map<std::pair<GameMode, int>, Chapter> chapters;
    for (size_t i = 0; i < trials.size(); ++i) {
        const Trial& trial = trials[i];
        // Rooms and rows on their own have a borrowed level number, which would distort that
        // chapter's average.
        if (!trial.room.empty() || trial.name.starts_with("row")) continue;
        Chapter& chapter = chapters[{trial.mode, ChapterOf(trial.level)}];
        ++chapter.plays;
        chapter.firstLevel = std::min(chapter.firstLevel, trial.level);
        chapter.lastLevel = std::max(chapter.lastLevel, trial.level);
        // The tally must hold a loss for each trial, in the same order.
        chapter.losses.hp += tally.losses[i].hp;
        chapter.losses.hearts += tally.losses[i].hearts;
    }
    if (chapters.empty()) return "";

    std::string curve = "HP lost a level, by chapter:\n";
    for (const auto& [key, chapter] : chapters) {
        const float plays = static_cast<float>(chapter.plays);
        const float hp = static_cast<float>(chapter.losses.hp) / plays;
        // 4 HP over 3 plays is 1.33 a play, so 13 marks; from 5 HP on the bar stays full.
        const int marks = std::min(static_cast<int>(std::lround(hp * MARKS_PER_HP)), LONGEST_BAR);
        curve += fmt::format("  {:<8} {:3}-{:<3} {:5.2f} HP {:5.2f} hearts  {}\n", NameOf(key.first),
                             chapter.firstLevel, chapter.lastLevel, hp,
                             static_cast<float>(chapter.losses.hearts) / plays, std::string(marks, '#'));
    }
    return curve;
}
