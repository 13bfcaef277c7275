#pragma once

#include "engine/core/Math.h"

class Node;
class Pilot;

/// Seconds from a press to the hit.
inline constexpr float SWING_TIME = 0.1f;

/// What the hero would like to do in this frame.
struct Intent {
    /// Where he wants to stand.
    float x = 0;
    /// Where he looks once he is there: -1, 1, or 0 for anywhere.
    float facing = 0;
    bool jump = false;
    bool strike = false;
    /// What he does not shy from, because he means to hit it first.
    const Node* quarry = nullptr;
};

/// Plays one frame of that, unless he would be hurt or fall. Then he makes the dodge that keeps nearest to it.
void Act(Pilot& pilot, const Intent& intent);
/// One frame of staying where he is, as far as that is safe.
void StandBy(Pilot& pilot);
/// Strikes if that hits a monster or parries a shot. Runs no frame.
void Guard(Pilot& pilot);

/// Whether a swing of a hero who stands there and looks that way hits the box, with `spare` to spare.
bool SwordReaches(Vec2 feet, float facing, const Rect& target, float spare = 0.1f);
/// The same for a hero who turns toward it.
bool CanStrikeFrom(Vec2 feet, const Rect& target);
