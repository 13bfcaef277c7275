#pragma once

#include "engine/core/Math.h"

class Monster;
class Pilot;

/// How one kind of monster is fought. It may play any number of frames, and is called again for as long as that monster
/// is the nearest. `Act` dodges for it, and `Travel` gets it anywhere.
using Tactic = void (*)(Pilot& pilot, Monster& foe);

/// `Duel`, unless the table in Tactics.cpp has one for the monster's class.
Tactic TacticFor(const Monster& foe);

/// How a hero stands up to a monster.
struct Stance {
    /// From the hero's middle to the monster's nearer side. The sword reaches 1.75.
    float gap = 1.3f;
    /// Where he must be: left of it (-1), right of it (1), or either (0).
    float side = 0;
    /// Whether he dodges its body too. That is needless where a hit stops the monster.
    bool isWary = false;
};

/// Gets within a sword's length, keeps it, and strikes; with a jump if the monster flies.
void Duel(Pilot& pilot, Monster& foe, Stance stance = {});

/// The box around the colliders that the sword hurts it through.
Rect BodyOf(const Monster& monster);
