#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

class Body;
class CheckPoint;
class HingeJoint;
class Monster;
class ParticleSystem;
class Rig;
class TrailRenderer;

/// A hero. `PlayerManager` steers the selected one; everything else in a level knows it by the tag "Hero".
///
/// Its functions are in one file for each topic: `PlayerController.cpp` (set-up and contacts), `PlayerMovement.cpp`,
/// `PlayerCombat.cpp`, `PlayerHealth.cpp` and `PlayerLook.cpp` (what it wears and carries).
class PlayerController : public Component {
public:
    /// The least damage of a sword of rank 0.
    static constexpr int BASE_DAMAGE = 50;
    /// What each rank adds, and the width of the range that a blow is drawn from.
    static constexpr int DAMAGE_STEP = 5;
    static constexpr int NO_KEY = -1;

    static void Describe(Schema<PlayerController>& schema);

    /// The hero whose body that is, or null.
    static PlayerController* Of(const Collider& collider);

    // Movement

    void OnMoveLeft() { Move(-1); }
    void OnMoveRight() { Move(1); }
    void OnStop();
    /// Makes the next move count as a new press.
    void Stop();
    void OnJump();
    /// Hangs from `target`, unless it has only just grabbed or let go.
    void Grab(Body& target);
    void Detach();
    /// A push that dies away in a few steps. It counts half, and replaces the one before.
    void AddForce(Vec2 force) { otherForce = force / 2; }
    /// Looks for ground under the feet, and lands or takes off. `IsStanding` only tells.
    bool IsGrounded();
    /// Looks for something to push, and starts or ends the pushing.
    bool IsPushing();
    void Run();
    void Idle();
    void SetFacing();

    /// Where its feet are.
    Vec2 GetPos() const { return node->Position(); }
    Vec2 Velocity() const;
    /// -1 for left, 1 for right.
    float Facing() const { return Sign(node->LocalScale().x); }
    bool IsStanding() const { return isGrounded; }
    bool IsHanging() const;
    bool IsHangingFrom(const Body& body) const;
    bool IsStunned() const { return stunCount > 0; }
    /// Whether a jump would be taken, by the last ground check.
    bool CanJump() const;

    // The sword

    /// The next swing of the combo, or a tug at the web.
    void Attack();
    /// Strikes whatever is in reach. `type` is the swing's event.
    void CheckAttack(std::string_view type);
    void OnUpgrade(int level, int rank);
    void EquipSword(int type);
    /// Shows off a sword that has risen in rank, with the controls off.
    void Upgrade();
    std::string_view GetSwordAnim() const { return isSwordEquiped ? "sword/" : ""; }
    bool CanAttack() const { return canAttack; }

    // Health

    /// One hit from `obj`, which may be null. The causes "die_black" and "die0" kill outright.
    void Die(std::string_view ani, Node* obj);
    /// A direct blow: the hit, and its analytics event.
    void Strike(Node& attacker, std::string_view ani = "die");
    /// The analytics event that names what hurt a hero.
    static void LogDeath(const Node& killer);
    void RegisterCheckPoint(CheckPoint& lit);
    /// Brings a dead hero back, `delay` and one more second from now.
    void MoveToLastSafePosition(float delay);

    // What it wears and carries

    void UpdateSkin();
    void EquipMagnet(bool isEquip);
    /// Wraps it in a web that five attack presses tear off.
    void Stun();
    /// Lights the slot of the carried key on the HUD.
    void SetKey();
    void Win();
    void Joy(bool value) { isJoy = value; }
    /// The gesture of using something.
    void Open();
    void SetActiveIndicator(bool active);

    /// Pairs it with its key, its door and the water that it can wade in.
    int id = 0;
    float moveSpeed = 1;
    /// The speed of a jump, divided by the length of a physics step.
    float jumpForce = 10;
    Ref<Body> rb2d;

    bool isDead = false;
    /// False once the level is won.
    bool isActive = true;
    bool isSelected = false;
    bool isVisible = true;
    /// A direction is held.
    bool isMoving = false;
    /// It stands in its open door.
    bool isDone = false;
    int currentHp = 0;
    int maxHp = 5;
    int collectedKey = NO_KEY;

private:
    static constexpr float GRAVITY_SCALE = 2.4f;
    static constexpr int WEB_LAYERS = 5;
    // The rig's tracks.
    static constexpr int BODY = 0;
    static constexpr int OVERLAY = 1;

    void OnLoad() override;
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnParticleHit(Node& emitter) override;

    /// The clip that shows `base` with the sword and the magnet that it now carries.
    std::string Clip(std::string_view base) const;
    static void Play(AudioClip clip, float volume = 1);
    /// 1 when `point` is to its right, else -1.
    float SideOf(Vec2 point) const { return point.x > GetPos().x ? 1 : -1; }

    void Move(float direction);
    void CountPress();
    void ResetMove() { moveCount = 0; }
    void EndSprint();
    void StepBody();
    void TakeOff();
    /// False on water, which gives no footing.
    bool Land(const Collider& ground);
    const Collider* FindGround() const;
    void Splash();
    void HoldFooting(const Collision& collision);
    void FeelWall(const Collision& collision);
    bool IsJumpRested() const;
    bool IsWithinGrace() const;
    void LetGo();
    void EnterWind();
    Routine DoWindOff();

    void AnimationState_Event(std::string_view event);
    void SetCanAttack() { canAttack = true; }
    void ResetAttack();
    void BeginAirSlash();
    void EndAirSlash();
    void HitShield(const Collider& shield);
    void HitMonster(Monster& monster, const Collider& struck, bool isUpSwing);
    void HitObject(Collider& collider);
    void KnockAway(Body& projectile);
    void ResetScreen();
    void UpdateSword();

    void Hurt(std::string_view ani, const Node* obj);
    void Fall(std::string_view ani);
    void ResetInvincible();
    void StayInHazard(Collider& hazard);
    Vec2 RespawnPoint() const;
    Routine DoDie();
    Routine DoRespawn(float delay);

    void UpdateCrest();
    void MoveFairy();
    void PullCoins();
    void TearWeb();
    void TouchKey(Node& keyNode);
    void EnterDoor(Node& doorNode);
    void LeaveDoor(Node& doorNode);
    void EnterPrison(Node& prisonNode);
    Routine DoShowSelection();

    // Movement
    Ref<Rig> anim;
    Ref<HingeJoint> hook;
    Ref<TrailRenderer> windTrail;
    Ref<Node> pushPosTransform;
    LayerMask groundLayer, boxLayer;
    AudioClip landSFX, landOnGrassSFX, jumpSFX, pushSFX, runSFX, windSFX;
    std::vector<AudioClip> landOnWaterSFXs;
    std::string runAnim = "run";
    std::string jumpAnim = "jump";
    std::string dropAnim = "falldown";
    /// Its own: sideways from the controls, upwards from the body.
    Vec2 velocity;
    /// That of what it rides on.
    Vec2 otherVelocity;
    Vec2 otherForce;
    Vec2 facing{1, 1};
    double lastGroundedTime = 0;
    double lastJumpTime = -1;
    double lastGrabTime = 0;
    int moveCount = 0;
    bool isGrounded = false;
    bool isAirborne = false;
    bool isFalling = false;
    bool isPushing = false;
    bool isAgainstWall = false;
    bool isSprinting = false;
    /// In the last step it ran, in the air, into something too steep to carry it up.
    bool hasWallAhead = false;
    RoutineId windOff = RoutineId::None;

    // The sword
    Ref<Node> attackPoint;
    Ref<ParticleSystem> slashPS, upgradePS;
    std::vector<AudioClip> swingSFXs, hitSFXs;
    AudioClip criticalHitSFX, blockSFX, upgradeSFX, winSFX;
    LayerMask swordLayers;
    /// Seconds until the next press is taken, for each swing of the combo.
    std::array<float, 3> swordRestTime{0.25f, 0.25f, 0.25f};
    int swordType = 0;
    int baseDamageMin = 10;
    int baseDamageMax = 15;
    int attackCount = 0;
    float defaultCamSize = -1;
    bool isSwordEquiped = false;
    bool canAttack = true;
    bool isUpgrading = false;
    bool isInAirSlashing = false;

    // Health
    Ref<ParticleSystem> hurtPS, shockPS;
    AudioClip dieSFX, reviveSFX, reviveSFX2, spikedSFX, hurtSFX;
    Ref<CheckPoint> checkPoint;
    Vec2 defaultPos;
    /// When a saw or water that it stays in was last felt.
    double lastWaterTime = 0;
    /// Seconds before its first death costs a heart.
    float dieDelay = 0;
    bool isInvincible = false;

    // What it wears and carries
    Ref<Body> fairyRB;
    Ref<Rig> fairyAnim;
    Ref<Node> indicatorObj;
    /// By `id`: what it wears to show which key, door and liquid are its own.
    std::vector<Ref<Node>> crests;
    /// By `id`, where there are several heroes: the colour of its scarf over any skin, and the tabard that it wears.
    std::vector<Color> scarves;
    std::vector<std::string> tabards;
    /// The indicator's picture, by `id`.
    std::vector<Sprite> indicatorSprites;
    Ref<ParticleSystem> selectPS;
    AudioClip waveSFX, breakSFX, spiderWebSFX;
    std::vector<AudioClip> shakeSFXs;
    LayerMask coinLayer;
    int skinID = 0;
    /// Layers of web.
    int stunCount = 0;
    /// The fairy's drift, the time until it changes, and the part of the way that the fairy flies in a step.
    Vec2 offset;
    float changeTimer = 1;
    float speed = 0.1f;
    bool isFairy = false;
    bool isJoy = false;
    bool isUsingMagnet = false;
    RoutineId waitC = RoutineId::None;
};
