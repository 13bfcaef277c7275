#pragma once

class Monster;
class Pilot;

/// The tactic against a thrower, or a bomber. In its line of fire he stands for each shot and knocks it away, and he
/// closes in between shots. Anywhere else it is a `Duel`.
void Parry(Pilot& pilot, Monster& foe);
