#pragma once

class Rig;

/// Changes what the hero wears and carries: saves it, and shows it wherever a hero is to be seen.
class Wardrobe {
public:
    static void WearSkin(int skin);
    /// Makes the skin the player's own and wears it, which ends a trial.
    static void AwardSkin(int skin);
    /// Wears the skin from now on as a trial. A trial that follows another returns to the skin worn before the first.
    static void StartTrial(int skin);
    /// Shows the current skin on the home screen, on the result panel and in the level.
    static void RefreshHeroes();

    static void CarrySword(int sword);
    /// Makes the sword the player's own and carries it.
    static void AwardSword(int sword);

    // For a hero's rig. An id that the rig does not know shows as the default one.
    static void ShowSkin(Rig& hero, int skin);
    /// Shows the skin off at a run.
    static void Parade(Rig& hero, int skin);
    static void ShowSword(Rig& hero, int sword);
};
