/*
 * Gives code fixed names for entries of the sound table, and the same names as text.
 */
#pragma once

#include <array>

/// The names that code can ask the sound table for.
enum class SFX {
    // Also the name that a Sound record holds until it is given one.
    clickSFX,
    // SoundManager does not look this one up by name when it plays music: it takes the current
    // chapter's clip.
    theme,
    popUpOpen,
    popUpClose,
    backhome,
    nextLevel,
    openGame,
    restart,
    endgame,
    endgamefail,
    firework,
    clap,
    purchase,
    win1,
    win2,
    lose1,
    lose2,
    pinBlock,
    lavaAppear,
    dragpin,
    menutheme,
    smoke,
    slice,
    drop,
    bodydropchest,
    switchpad,
    ice,
    trap,
    poisonAppear,
    buttonAppear,
    correct,
    wrong,
    water,
    thundercharge,
    thunderstorm,
    lightningzap,
    buildTheme,
    teleport1,
    teleport2,
    comboSlice,
    victory,
};

// The texts stand in the order of the enum, from clickSFX at 0 to victory at 40. Nothing here
// compares the two lists, so a name must be added, moved or removed at the same place in both. The
// parameter only selects the enum by its type.
constexpr auto EnumNames(SFX) {
    return std::array{"clickSFX",      "theme",     "popUpOpen", "popUpClose",    "backhome",     "nextLevel",
                      "openGame",      "restart",   "endgame",   "endgamefail",   "firework",     "clap",
                      "purchase",      "win1",      "win2",      "lose1",         "lose2",        "pinBlock",
                      "lavaAppear",    "dragpin",   "menutheme", "smoke",         "slice",        "drop",
                      "bodydropchest", "switchpad", "ice",       "trap",          "poisonAppear", "buttonAppear",
                      "correct",       "wrong",     "water",     "thundercharge", "thunderstorm", "lightningzap",
                      "buildTheme",    "teleport1", "teleport2", "comboSlice",    "victory"};
}
