#pragma once

#include "playtest/Playtest.h"
#include "stress/Case.h"

struct LevelId {
    /// Those that the assets hold, in order.
    static std::vector<LevelId> All();

    std::string File() const;

    GameMode mode = GameMode::Block;
    int number = 1;
};

/// A playtest in the case's data folder, by someone who knows the way about and has whims.
class Player : public Playtest {
public:
    explicit Player(uint64_t seed);

    /// Gets to the idle home screen by taps and the back key alone, or throws.
    void GoHome();
    /// Goes home, and from there into a level.
    void Enter(LevelId level);
    /// Follows the running level's route for at most that long, and says whether the level was won.
    bool TryToWin(float seconds);
    /// Taps past whatever follows a win, until the next level is up. False if that way leads elsewhere.
    bool GoOn();
    /// Opens each menu of the home screen, and taps about in it.
    void TourMenus();
    /// Presses the hero's keys at random.
    void Fidget(float seconds);
    /// Builds a frame's draw list, as a window would.
    void Draw();

    static bool IsInLevel();

    RandomStream dice;

private:
    bool IsHome() const;
    /// Ends an ad, or taps the first of `wanted` that is there, or tries something else.
    void Nudge(std::span<const char* const> wanted);
    /// False when no such button can be tapped. `*` stands for anything.
    bool TapAny(const char* pattern);
};
