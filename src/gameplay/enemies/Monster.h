#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Template.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

class AudioSource;
class Body;
class EnemyHealthBar;
class PlayerController;
class Rig;

/// Base of every monster and boss: it patrols, strikes a hero who touches it, takes damage, dies, and can be brought
/// back from a pool. A kind overrides what it does differently, and builds that from the protected steps.
///
/// Its functions are in one file for each topic: `Monster.cpp` (set-up, respawn and sound), `MonsterMovement.cpp`,
/// `MonsterCombat.cpp` and `MonsterDeath.cpp`.
class Monster : public Component {
public:
    static void Describe(Schema<Monster>& schema);

    /// A blow from the point `from`. `force` is the knock-back for each unit of mass.
    virtual void TakeDamage(Vec2 from, Vec2 force, int damage);
    virtual void Die(std::string_view animName);
    /// Takes the body out of the level.
    virtual void Deactive();
    /// Puts it into play. One that was dead is whole again, but drops no more coins.
    virtual void Spawn(Vec2 pos, Vec2 scale);
    /// The jitter of a hit, without the hit.
    void ShakeDamaged();
    void OnSoundChanged(bool state);

    bool IsInvincible() const { return Time::Now() - lastTime < invincibleTime; }
    Vec2 GetPos() const { return node->Position(); }
    /// -1 for left, 1 for right.
    float Facing() const { return Sign(node->LocalScale().x); }
    bool IsAttacking() const { return isAttacking; }

    /// The number on its health bar.
    int level = 1;
    int hp = 100;
    int maxHP = 100;
    bool isDead = false;

protected:
    friend class Aim;
    friend class Chase;

    // The rig's tracks.
    static constexpr int BODY = 0;
    static constexpr int OVERLAY = 1;
    static constexpr float ATTACK_MIX = 0.05f;
    /// How far a hit makes the picture jitter.
    static constexpr float JITTER = 1.0f / 45;
    static constexpr float WIDE_JITTER = 0.1f;
    /// Seconds that a body lies before it is removed.
    static constexpr float REMOVAL_DELAY = 1;
    /// Where a dropped key comes to rest, from the feet of its carrier.
    static constexpr Vec2 KEY_OFFSET{0.7f, 1.7f};

    void OnLoad() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override { OnContact(collision); }
    void OnCollisionStay(const Collision& collision) override;

    /// Runs once, when it first comes into play.
    virtual void SetUp();
    /// Runs one frame after `SetUp`.
    virtual void Init() {}

    // Movement

    /// Stands for a second.
    virtual void SetIdle();
    /// Looks for something in its way.
    virtual bool IsPushing() { return false; }
    /// Looks for ground ahead.
    virtual bool IsGrounded() { return false; }
    virtual void TurnAround();
    /// Faces the way it is told to move.
    virtual void SetFacing();
    virtual void SetFacing(float dir);

    /// 1 when `point` is to its right, else -1.
    float SideOf(Vec2 point) const { return point.x > GetPos().x ? 1 : -1; }
    /// Neither dead nor reeling from a hit.
    bool CanAct() const { return active && !isDead && !isTakingDamage; }
    /// `SetIdle` without its clip.
    void Halt();
    /// `TurnAround` without its clip.
    void Reverse();
    /// One frame of standing, walking or setting off. A waypoint is reached within `margin` of its x.
    void Patrol(float margin, bool mindsGaps = true);
    /// Both probes, for one that stays in place.
    void ProbeInPlace();
    void NextWaypoint();
    void Jitter(float reach = JITTER);

    // The standard probes, for a kind's `IsPushing` and `IsGrounded`. Both stop it at what they find.
    bool ProbePush() { return ProbePush(canAttack); }
    bool ProbePush(bool mayAttack);
    bool ProbeGround();
    /// What is on `pushLayer` at the push point, or null.
    Collider* FindAhead() const;

    // Combat

    virtual void OnContact(const Collision& collision);
    /// Plays the clips of a blow.
    virtual void ShowAttack();
    /// The same for a blow that the push probe starts.
    virtual void ShowProbeAttack() { ShowAttack(); }
    virtual Routine DoAttack(Ref<PlayerController> pc);
    /// After a hit that does not kill.
    virtual void OnHit() {}
    virtual void ResetDamage() { isTakingDamage = false; }

    /// Whether the pause after its last blow is over.
    bool IsRested() const;
    /// The living hero whom this touch lets it attack, or null. Starts the pause between blows.
    PlayerController* ClaimVictim(const Collider& touched);
    /// Stands, and starts `DoAttack`.
    void BeginAttack(PlayerController& hero);
    /// Faces the hero and sounds the attack.
    void WindUp(const PlayerController& hero);
    /// A way to `ShowAttack`: the blow lies over the body's loop, which then fades out.
    void ShowStandingAttack();
    void ShowHitSpark(Vec2 from) const;

    // Death

    /// Marks it dead and takes it out of everyone's way. False if it was dead already.
    bool BeginDeath();
    /// Plays `dieAnim`, behind the living.
    void ShowDeath();
    /// A death that leaves nothing behind, but counts as a kill.
    void DieEmptyHanded();
    /// The death of a flyer: it drops out of the air and counts as a kill. Follows `BeginDeath`.
    void FallDead(bool mayHoldMoreCoins);
    /// The whole death of a flyer that drops its key and its coins before it falls.
    void DieFalling(bool mayHoldMoreCoins);
    /// Nothing unless it carries one.
    void DropKey(Vec2 offset = KEY_OFFSET);
    void ShedCoins(int count = 2) const;
    static void PlayCoinSound();
    /// Counts the kill, and has the body removed after a while.
    void CountKill(float removalDelay = REMOVAL_DELAY);
    /// Lets the tutorial go on, if it waits for a kill.
    static void TellTutorial();
    /// Whole and alive again.
    void Revive();

    // Sound. All respect the player's switch.

    static void Play(AudioClip clip, float volume = 1);
    /// On its own source, which is only heard nearby.
    void PlayOwn(AudioClip clip) const;
    /// Starts the clip of its own source.
    void StartAudio() const;

    // For a kind's `OnLoad`.
    void RequirePushProbe() const;
    void RequireGroundProbe() const;
    void RequireKillPoint() const;
    void RequireFallingDeath() const;
    void RequireNoKey() const;

    /// Hands a node of its own to its parent, where it stays put in the world.
    void SetFree(Node& part) const;
    /// Lets hidden monsters of its own loose where they are.
    void Release(const std::vector<Ref<Monster>>& offspring) const;

    Ref<Rig> anim;
    Ref<Body> rb2d;
    Ref<AudioSource> audio;
    Ref<Node> pushPosTransform, groundCheckTransform, killPosTransform, ceilingCheckTransform;
    LayerMask groundLayer, pushLayer;
    Vec2 groundCheckDirection = DOWN;
    AudioClip attackSFX, hurtSFX, dieSFX, landSFX;
    std::string walkAnim = "walk";
    std::string idleAnim = "idle";
    std::string dieAnim = "die";
    std::string attackAnim = "attack";
    std::string hurtAnim = "beattacked";

    bool isKey = false;
    Ref<Node> glowObj;
    Template keyPrefab;
    bool isCoin = true;
    bool useDieEffect = true;
    bool canMove = true;
    bool canAttack = true;
    /// Glides straight from waypoint to waypoint, up and down too.
    bool overrideMove = false;
    /// Seconds after coming into play in which it cannot be hurt.
    float invincibleTime = 0;

    Ref<Node> wpHolder;
    std::vector<Vec2> waypoints;
    int wpIndex = 0;

    /// Sideways as it is told to move, upwards from the body.
    Vec2 velocity;
    Vec2 lookDirection;
    /// Seconds left to stand still.
    float idleTimer = 1;
    /// When it last attacked.
    double last = 0;
    /// When it came into play.
    double lastTime = -1;
    bool active = true;
    bool isMoving = false;
    bool isPushing = false;
    bool isGrounded = false;
    bool isTakingDamage = false;
    bool isAttacking = false;

private:
    Routine DoInit();
    void ReadPath();
    void ShowHealth();
    void KeepBarUnmirrored();
    bool HasArrived(float margin) const;
    void SetOff(bool mindsGaps);
    void Skid();
    void SetLayer(int layer);
    Routine DoFall(bool mayHoldMoreCoins);

    Ref<EnemyHealthBar> enemyHealthBar;
    Subscription soundSwitch;
    /// Where the rig rests.
    Vec2 defaultPos;
    /// What a death changes, as it was before.
    struct {
        int order = 0;
        float gravityScale = 1;
        bool freezeY = false;
    } living;
    float shakeTimer = 0;
    bool isShaking = false;
};
