/*
 * Plays a rewind from one level number down to another, with a shrinking label that then springs
 * back to full size. SetUp starts one routine that counts, recovers, waits a second and closes.
 * Both numbers are places within a pack of ten, so going from 13 to 11 shows 3, 2, 1.
 */
#include "screens/level/prompts/LevelRewindPanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"

namespace {

constexpr float REWIND_VOLUME = 0.7f;
constexpr float FIRST_NUMBER_TIME = 0.8f;
constexpr float HURRY_PER_NUMBER = 0.1f;
constexpr float SHRINK_PER_SECOND = 28;
constexpr float PULSE_SIZE = 28;
constexpr int PULSE_FRAMES = 18;
constexpr float CLOSE_DELAY = 1;

/// From 1 to 10.
int PlaceInPack(int level) {
    // Level 10 gives 10 and level 11 gives 1; taking one off first keeps the tenth level from
    // becoming 0.
    return (level - 1) % 10 + 1;
}

}  // namespace

void LevelRewindPanel::Describe(Schema<LevelRewindPanel>& schema) {
    schema.Extends<Panel>()
        .Required("levelText", &LevelRewindPanel::levelText)
        .Required("rewindSFX", &LevelRewindPanel::rewindSFX);
}

void LevelRewindPanel::PostInit() {
    Instance = this;
    fullSize = levelText->size;
}

void LevelRewindPanel::SetUp(int from, int to) {
    levelText->SetText(std::to_string(PlaceInPack(from)));
    // DoRecover stops slightly short of the full size, so each showing starts again from the size
    // saved in PostInit.
    levelText->size = fullSize;
    Show();
    SoundManager::Instance->PlaySFX(rewindSFX, REWIND_VOLUME);
    Start(DoRewind(PlaceInPack(from), PlaceInPack(to)));
}

Routine LevelRewindPanel::DoRewind(int from, int to) {
    co_await DoCountDown(from, to);
    co_await DoRecover();
    co_await Seconds(CLOSE_DELAY);
    Close();
}

Routine LevelRewindPanel::DoCountDown(int from, int to) {
    float displayTime = FIRST_NUMBER_TIME;
    for (int number = from; number >= to; --number) {
        levelText->SetText(std::to_string(number));
        for (float left = displayTime; left > 0; left -= Time::Delta()) {
            levelText->size -= SHRINK_PER_SECOND * Time::Delta();
            co_await NextFrame();
        }
        // The numbers last 0.8, 0.7, 0.6 seconds and so on. In a count from 10 to 1 the last would
        // get less than nothing, so it is set without a wait.
        displayTime -= HURRY_PER_NUMBER;
    }
}

Routine LevelRewindPanel::DoRecover() {
    float& size = levelText->size;
    const float shrunk = size;
    for (int frame = 0; frame < PULSE_FRAMES; ++frame) {
        size = shrunk + PULSE_SIZE * std::sin(PI * static_cast<float>(frame) / PULSE_FRAMES);
        co_await NextFrame();
    }
    // Each step covers a fifth of the gap that is left, so the size only creeps towards the
    // target; the margin lets the loop end.
    while (size < fullSize - 0.02f) {
        size = Lerp(size, fullSize, 0.2f);
        co_await NextFrame();
    }
}
