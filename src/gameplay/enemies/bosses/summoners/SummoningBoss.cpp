/*
 * Supplies the strike, the minion check and the shutdown at death that the summoning bosses build
 * on. Subclasses fill newList, and HasMinions reads it to tell whether a summoning is over.
 */
#include "gameplay/enemies/bosses/summoners/SummoningBoss.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "framework/audio/SoundPrefab.h"
#include "gameplay/enemies/bosses/HeroReach.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float STRIKE_RADIUS = 1;

}  // namespace

void SummoningBoss::Describe(Schema<SummoningBoss>& schema) {
    schema.Extends<Boss>().Required("slashPS", &SummoningBoss::slashPS).Field("hitSFXs", &SummoningBoss::hitSFXs);
}

void SummoningBoss::OnLoad() {
    Boss::OnLoad();
    RequireKillPoint();
}

void SummoningBoss::CheckAttack() {
    const Vec2 point = killPosTransform->Position();
    if (!FindHero(point, STRIKE_RADIUS)) return;
    slashPS->node->SetPosition(point);
    slashPS->Play();
    Play(RandomClip(hitSFXs));
    pc->Die("die", node);
}

bool SummoningBoss::HasMinions() const {
    // An empty list gives false, so waiting on it ends at once.
    return std::ranges::any_of(newList, [](const Monster* minion) { return minion->node->IsActive(); });
}

bool SummoningBoss::Collapse() {
    if (!BeginDeath()) return false;
    // A routine still waiting could otherwise resume after death and move or attack.
    StopAllRoutines();
    canMove = false;
    velocity = rb2d->velocity = {};
    return true;
}
