/*
 * Climbs and drops on a thread between ceiling and ground. OnFrame lets idleTimer run out, starts
 * a leg with StartMoving, then looks for its end through CheckTop or IsGrounded. Those two set
 * isGrounded, which decides the next direction, and call SetIdle. OnStep applies the vertical
 * speed and keeps the thread's lower end on the body. A contact can cut a leg short, with a bite
 * or a turn.
 */
#include "gameplay/enemies/lurkers/Spider.h"

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float CLIMB_SPEED = 2.5f;
constexpr float DROP_SPEED = 4.5f;
constexpr float LONGEST_THREAD = 8;
constexpr float CEILING_RANGE = 0.5f;
constexpr float FALL_GRAVITY = 2;

constexpr float BITE_DELAY = 0.2f;
/// A bite throws the hero up against it. For this long that is still the same contact.
constexpr float RECOIL_TIME = 0.6f;
constexpr float REST_AFTER_BITE = 2;
/// A hero who is touched further from its middle than this is bitten sideways.
constexpr float FRONT_HALF_WIDTH = 0.1f;

}  // namespace

void Spider::Describe(Schema<Spider>& schema) {
    schema.Extends<Monster>()
        .Required("webTransform", &Spider::webTransform)
        .Required("line", &Spider::line)
        .Field("groundRange", &Spider::groundRange)
        .Field("ceilingCheckDirection", &Spider::ceilingCheckDirection);
}

void Spider::OnLoad() {
    Monster::OnLoad();
    RequireGroundProbe();
    anim->RequireClips({"up", "down", "attack_side"});
}

void Spider::Spawn(Vec2 pos, Vec2 scale) {
    // Read before Monster::Spawn, since it asks about the time before this spawn.
    const bool isReused = lastTime >= 0;
    Monster::Spawn(pos, scale);
    if (!isReused) return;
    // A pool also takes back the living, when their level ends.
    Revive();
    velocity = {};
    // It counts as grounded wherever it appears, so a reused spider begins with a climb.
    isGrounded = true;
    SpinThread();
}

RayHit Spider::Probe(Vec2 direction, float length) const {
    return Physics::Raycast(groundCheckTransform->Position(), direction, length, groundLayer);
}

void Spider::SpinThread() {
    const RayHit ceiling = Probe(ceilingCheckDirection, LONGEST_THREAD);
    SetFree(*webTransform);
    // With no ceiling within 8 units the thread ends in the air: from y = 2 and an upward
    // direction, at y = 10.
    webTransform->SetPosition(ceiling ? ceiling.point : GetPos() + ceilingCheckDirection * LONGEST_THREAD);
    line->points = {webTransform->Position(), GetPos()};
    line->SetEnabled(!isDead);
}

void Spider::OnStep() {
    // The thread has no points until SpinThread has run.
    if (!line->points.empty()) line->points.back() = GetPos();
    // A zero x keeps the spider on its vertical line whatever bumps into it.
    if (!isDead) rb2d->velocity = {0, velocity.y};
}

void Spider::OnFrame() {
    if (!active || isDead) return;
    if (idleTimer > 0) {
        idleTimer -= Time::Delta();
    } else if (!isMoving) {
        StartMoving();
    } else if (isGrounded) {
        CheckTop();
    } else {
        IsGrounded();
    }
}

void Spider::StartMoving() {
    isMoving = true;
    velocity.y = isGrounded ? CLIMB_SPEED : -DROP_SPEED;
    anim->Loop(BODY, isGrounded ? "up" : "down");
    StartAudio();
}

void Spider::CheckTop() {
    if (!Probe(ceilingCheckDirection, CEILING_RANGE)) return;
    // At the top it counts as off the ground, so StartMoving makes the next leg a drop.
    isGrounded = false;
    SetIdle();
}

bool Spider::IsGrounded() {
    if (Probe(groundCheckDirection, groundRange)) {
        isGrounded = true;
        SetIdle();
    }
    // After a miss this is the old value, which is false during a drop.
    return isGrounded;
}

void Spider::SetIdle() {
    Monster::SetIdle();
    velocity.y = 0;
    if (audio) audio->Stop();
}

void Spider::OnContact(const Collision& collision) {
    if (PlayerController* hero = PlayerController::Of(collision.other)) {
        // After a bite at 10.0 s, a contact at 10.4 s is ignored and one at 10.7 s bites again.
        if (!hero->isDead && Time::Now() - last > RECOIL_TIME) Bite(*hero, collision.point);
        return;
    }
    // A ledge that its rays miss would otherwise hold it for good.
    if (collision.normal.y * velocity.y < 0) isGrounded = !isGrounded;
    // A normal of 1 against a drop at -4.5 gives a negative product, so the next leg is a climb. A
    // purely sideways contact gives 0 and leaves the direction as it was.
    SetIdle();
}

void Spider::Bite(PlayerController& hero, Vec2 point) {
    // For a spider at x = 2, a touch at 2.3 is sideways and turns it, while one at 2.05 gets the
    // plain attack clip.
    const bool isSideways = std::abs(point.x - GetPos().x) > FRONT_HALF_WIDTH;
    if (isSideways) SetFacing(SideOf(point));
    anim->PlayThenLoop(BODY, isSideways ? "attack_side" : attackAnim, idleAnim);
    BeginAttack(hero);
    last = Time::Now();
    velocity.y = 0;
    idleTimer = REST_AFTER_BITE;
    // Makes the next leg a climb, away from the hero, even if the bite came in mid-drop.
    isGrounded = true;
}

Routine Spider::DoAttack(Ref<PlayerController> pc) {
    co_await Seconds(BITE_DELAY);
    PlayOwn(attackSFX);
    // The hero may be gone after the delay, so the reference is tested again.
    if (pc) pc->Strike(*node, "die2");
}

void Spider::Die(std::string_view animName) {
    if (isDead) return;
    rb2d->velocity = {};
    // OnStep stops writing the velocity once isDead is set, and this gravity then takes the body
    // down.
    rb2d->gravityScale = FALL_GRAVITY;
    line->SetEnabled(false);
    Monster::Die(animName);
}
