#pragma once

#include "playtest/pilot/travel/Planner.h"

class Pilot;
class Thing;

/// Takes the hero to a goal over the ground as it stands, waiting for the right moment wherever something would hurt
/// him. While there is no way he stands by and looks again.
void Travel(Pilot& pilot, const Goal& goal);
/// The same, but false at once when there is no way.
bool TryTravel(Pilot& pilot, const Goal& goal);

/// To stand there, at whatever height is nearest to walk to.
void GoToX(Pilot& pilot, float x);
void GoTo(Pilot& pilot, Vec2 place);
/// To stand at or in it.
void GoToThing(Pilot& pilot, const Thing& thing);
/// To pass through a box with his body. It may move.
Goal Touching(std::function<Rect()> area);
