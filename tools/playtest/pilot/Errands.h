#pragma once

class Pilot;
class Thing;

// The steps that do something to an object.

void Use(Pilot& pilot, const Thing& thing);
/// Until the middle of a box or slider is at `x`.
void Push(Pilot& pilot, const Thing& box, float x);
/// Strikes until it is gone.
void Break(Pilot& pilot, const Thing& thing);
/// Waits for it to appear, and touches it.
void Take(Pilot& pilot, const Thing& thing);
/// The selected hero's own, wherever it turns up.
void TakeKey(Pilot& pilot);
void Tap(Pilot& pilot, const Thing& thing);
void SwitchHero(Pilot& pilot);
