#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

class Monster;
class PlayerController;
struct Collision;

/// The mind of a monster that watches both ways while it patrols, runs at a hero on its level, and attacks on reaching
/// it. The monster hands over its frame, its push probe and its contacts.
class Chase {
public:
    struct Style {
        /// The speed of the first moment after a sighting. Without one it sets off at the speed of the chase.
        float dashSpeed = 0;
        /// What it plays in a chase, if not its walk.
        std::string_view clip;
        float patrolMargin;
        bool mindsGaps;
        /// Seconds without looking, after an attack that a touch began.
        float pauseAfterContact;
    };

    Chase(Monster& owner, const Style& style) : owner(owner), style(style) {}

    /// It sees a hero up to `lookRange` away, unless something else of `killLayer` is in between.
    void RunFrame(float lookRange, LayerMask killLayer);
    bool ProbePush();
    void OnContact(const Collision& collision);
    void Forget() { target = nullptr; }

private:
    static constexpr float CHECK_INTERVAL = 0.2f;

    void Search(float lookRange, LayerMask killLayer);
    void Follow(float lookRange);
    void RunAtTarget(float speed);
    void GiveUp();
    void Attack(PlayerController& hero, float pause);

    Monster& owner;
    Style style;
    Ref<PlayerController> target;
    float targetCheckTimer = CHECK_INTERVAL;
};
