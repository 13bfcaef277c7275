#pragma once

class Pilot;
class Thing;

/// Fights in an arena that has closed behind the hero, until it opens again.
void FightBoss(Pilot& pilot, const Thing& arena);
