/*
 * Runs a column through smoke, fire and a fading sound in one routine, `DoActive`. Both `Launch`
 * methods end there; the one without arguments first looks for a place and puts the sign on it.
 * Only the fire phase has its triggers enabled, and a hero who enters them is thrown and killed.
 */
#include "gameplay/enemies/bosses/dragons/FireGround.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "engine/physics/colliders/CircleCollider.h"
#include "gameplay/enemies/bosses/HeroReach.h"
#include "gameplay/enemies/bosses/WarningSign.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float SMOKE_TIME = 1.6f;
/// Its sound swells for this long before the fire breaks out.
constexpr float RUMBLE_TIME = 0.4f;
constexpr Vec2 PUSH{3, 5};

}  // namespace

void FireGround::Describe(Schema<FireGround>& schema) {
    schema.Field("id", &FireGround::id)
        .Required("warningSign", &FireGround::warningSign)
        .Required("ps", &FireGround::ps)
        .Required("prePs", &FireGround::prePs)
        .Required("cc", &FireGround::cc)
        .Field("bc", &FireGround::bc)
        .Field("explodeSFX", &FireGround::explodeSFX);
}

void FireGround::Launch() {
    LeaveCarrier();
    // A column that does not seek the hero looks for its ground from the bottom of the band.
    const Vec2 aim = PickDropPoint(id == 0, LOWEST_DROP);
    // If no ground is found, the column stays where it stood and still launches.
    if (warningSign->MarkBelow(aim, LayerMask::Of({"Ground", "Static", "Dynamic"})))
        node->SetPosition(warningSign->node->Position());
    Launch(true);
}

void FireGround::Launch(bool burnsOut) {
    LeaveCarrier();
    autoDeactive = burnsOut;
    // A relaunch cuts off the old routine before it can put out its own fire, so that is done
    // here.
    SetHarmful(false);
    node->SetActive(true);
    Restart(burning, DoActive());
}

Routine FireGround::DoActive() {
    isLit = true;
    prePs->Play();
    co_await Seconds(SMOKE_TIME);
    // The fade at the end of the last run left the volume at 0.
    if (audio) audio->volume = 1;
    Play(explodeSFX);
    co_await Seconds(RUMBLE_TIME);

    prePs->Stop();
    warningSign->Hide();
    SetHarmful(true);
    co_await Seconds(Random().Range(2.0f, 3.0f));
    // `Hide` only opens this gate, so it can't shorten the random time above; a column launched
    // with `burnsOut` passes straight through.
    co_await Until([this] { return autoDeactive; });

    SetHarmful(false);
    isLit = false;
    while (audio && audio->volume > 0) {
        audio->volume = MoveTowards(audio->volume, 0, Time::Delta());
        co_await NextFrame();
    }
}

void FireGround::SetHarmful(bool harmful) {
    cc->SetEnabled(harmful);
    if (bc) bc->SetEnabled(harmful);
    harmful ? ps->Play() : ps->Stop();
}

void FireGround::OnTriggerEnter(Collider& other) {
    PlayerController* hero = PlayerController::Of(other);
    if (!hero) return;
    ThrowAway(*hero, node->Position(), PUSH);
    hero->Die("die", node);
}
