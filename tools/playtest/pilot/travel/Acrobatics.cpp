#include "playtest/pilot/travel/Acrobatics.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/joints/HingeJoint.h"
#include "gameplay/hero/PlayerController.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/fight/Footwork.h"
#include "playtest/pilot/sight/Harm.h"
#include "playtest/pilot/travel/Scenery.h"
#include "playtest/pilot/travel/Travel.h"

namespace {

/// How far from a platform's end he means to land.
constexpr float LANDING_INSET = 0.4f;
/// The part of his reach that he counts on when he leaps at something that moves.
constexpr float SURE_REACH = 0.8f;
/// He is off the ground after so many frames of a jump.
constexpr int TAKE_OFF_FRAMES = 5;
constexpr int RETRY_INTERVAL = 20;
/// The height of his hands over his feet.
constexpr float HANDS = 1.1f;
constexpr float HANDS_REACH = 0.5f;
constexpr float FIRST_DOUBT = 0.6f;
constexpr float DOUBT_SECONDS = 4;
/// How often he climbs back to swing again for a handle that he has missed.
constexpr int RETRIES = 3;
/// Seconds after letting go in which he cannot grab.
constexpr float GRAB_REST = 0.5f;

bool IsOnTop(Vec2 feet, const Rect& bounds, float inset) {
    const float spare = std::max(bounds.Size().x / 2 - inset, 0.12f);
    return std::abs(feet.x - bounds.Centre().x) <= spare && feet.y > bounds.Centre().y - 0.2f &&
           feet.y < bounds.max.y + 0.3f;
}

float JumpSpeed(const PlayerController& hero) {
    return hero.jumpForce * Time::STEP;
}

/// Whether a jump now comes down on the platform, whether that goes on or stops.
bool CanLeapOnto(const Pilot& pilot, const Thing& platform) {
    // It goes on while his hands make the jump.
    const Vec2 drift = platform.Velocity() * pilot.Lag();
    const Rect bounds{platform.Bounds().min + drift, platform.Bounds().max + drift};
    const Vec2 way = Vec2{bounds.Centre().x, bounds.max.y + 0.25f} - pilot.Feet();
    return std::ranges::all_of(std::array{Vec2{}, platform.Velocity()}, [&](Vec2 velocity) {
        const auto time = Ghost::TimeToLand(JumpSpeed(pilot.Hero()) - velocity.y, way.y);
        if (!time) return false;
        const float gap = std::abs(way.x + velocity.x * *time) - std::max(bounds.Size().x / 2 - LANDING_INSET, 0.0f);
        return gap < pilot.Hero().moveSpeed * *time * SURE_REACH;
    });
}

void Leap(Pilot& pilot, const std::function<float()>& aim) {
    pilot.Press(PlayerInput::Jump);
    while (pilot.hands.IsComing(PlayerInput::Jump)) {
        pilot.SteerTo(aim());
        pilot.Frame();
    }
    for (int frame = 0; frame < TAKE_OFF_FRAMES || !pilot.HasFooting() || pilot.Hero().Velocity().y > 3; ++frame) {
        pilot.SteerTo(aim());
        pilot.Frame();
    }
    pilot.Steer(0);
}

/// One frame of walking toward `x`, up to where the floor ends.
void Creep(Pilot& pilot, float x) {
    const Vec2 feet = pilot.Feet();
    const Scenery scenery(pilot, Rect::Around(feet, {4, 4}));
    if (!scenery.FloorAt(feet + RIGHT * (Sign(x - feet.x) * LANDING_INSET))) return StandBy(pilot);
    Act(pilot, {.x = MoveTowards(feet.x, x, 0.2f)});
}

/// The parts of a rope or zipline that a hero can hold on to.
std::vector<Ref<Collider>> GripsOf(const Thing& thing) {
    std::vector<Ref<Collider>> grips = thing.node->GetAllInChildren<Collider>();
    std::erase_if(grips, [](const Collider* grip) { return !grip->HasTag("Grab"); });
    if (grips.empty()) throw PlaytestError("it has nothing to hold on to");
    return grips;
}

bool IsWithinGrasp(Vec2 feet, const Collider& grip) {
    return grip.Bounds().Grown(0.2f).Contains(feet + UP * HANDS);
}

/// Pumps the rope, and jumps for `place` as soon as that would do even from a little further back. That doubt fades as
/// the swings stop growing.
void SwingOff(Pilot& pilot, Vec2 place, const std::function<bool(const Course& jump)>& wouldDo) {
    const PlayerController& hero = pilot.Hero();
    if (!hero.IsHanging()) throw PlaytestError("he is not hanging");
    pilot.obstacle = "no swing gets him there";
    const float forward = Sign(place.x - pilot.Feet().x);
    for (float doubt = FIRST_DOUBT;; doubt = MoveTowards(doubt, 0, FIRST_DOUBT * Time::FRAME / DOUBT_SECONDS)) {
        const Scenery scenery(pilot, Rect{place, place}.Including(pilot.Feet()).Grown(4));
        const Ghost ghost(hero, scenery);
        const auto wouldDoFrom = [&](Vec2 from) { return wouldDo(ghost.Try({.x = place.x}, from, ghost.jumpSpeed)); };
        // He lets go where the swing takes him by the time his hands have done it, a little sooner or later.
        const auto wouldDoAfter = [&](float seconds) {
            const Vec2 release = pilot.Feet() + hero.Velocity() * std::max(seconds, 0.0f);
            return wouldDoFrom(release) && wouldDoFrom(release - Vec2{forward, 0.3f} * doubt);
        };
        const float scatter = pilot.Lag() > 0 ? static_cast<float>(Hands::PERSON_SCATTER) * Time::FRAME : 0;
        if (wouldDoAfter(pilot.Lag()) && wouldDoAfter(pilot.Lag() - scatter) && wouldDoAfter(pilot.Lag() + scatter))
            break;
        pilot.Steer(hero.Velocity().x * forward < -0.2f ? -forward : forward);
        pilot.Frame();
    }
    pilot.SteerTo(place.x);
    pilot.Press(PlayerInput::Jump);
    do {
        pilot.Frame();
    } while (pilot.hands.IsComing(PlayerInput::Jump));
}

/// From one rope or hook to the next.
void SwingOver(Pilot& pilot, const Collider& grip) {
    const auto isInReach = [&](Vec2 feet) { return IsWithinGrasp(feet, grip); };
    SwingOff(pilot, grip.Bounds().Centre(), [&](const Course& jump) {
        return std::ranges::any_of(jump.path | std::views::drop(static_cast<int>(GRAB_REST / Time::STEP)), isInReach);
    });
    const float side = Sign(pilot.Feet().x - grip.Bounds().Centre().x);
    for (float time = 0; !pilot.Hero().IsHanging() && !pilot.HasFooting(); time += Time::FRAME) {
        // A grip that he comes to before his hands are ready is lost on him.
        const float clearance = time < GRAB_REST ? grip.Bounds().Size().x / 2 + HANDS_REACH : 0;
        pilot.SteerTo(grip.Bounds().Centre().x + side * clearance);
        pilot.Frame();
    }
}

}  // namespace

void JumpUp(Pilot& pilot) {
    while (!pilot.Hero().CanJump()) StandBy(pilot);
    pilot.Steer(0);
    pilot.Press(PlayerInput::Jump);
    pilot.AwaitHands();
    pilot.Frames(TAKE_OFF_FRAMES);
}

void Board(Pilot& pilot, const Thing& platform) {
    const Ref<Collider> deck = platform.node->GetInChildren<Collider>();
    if (!deck) throw PlaytestError("it has nothing to stand on");
    const auto middle = [&] { return platform.Bounds().Centre().x; };
    const auto isAboard = [&] { return pilot.HasFooting() && IsOnTop(pilot.Feet(), platform.Bounds(), 0); };
    const Goal top{.place =
                       [&] {
                           return Vec2{middle(), platform.Bounds().max.y};
                       },
                   .isMetAt = [&](Vec2 feet) { return IsOnTop(feet, platform.Bounds(), LANDING_INSET); },
                   .isOver = [&] { return !platform.IsStill() && pilot.HasFooting(); }};

    for (int restingFrames = 0; !isAboard();) {
        restingFrames = platform.IsStill() ? restingFrames + 1 : 0;
        const bool isParked = restingFrames > 0 && !pilot.lookout.IsOnTheMove(*deck);
        if (isParked && restingFrames % RETRY_INTERVAL == 1 && TryTravel(pilot, top)) continue;
        pilot.obstacle = "it does not come within a jump";
        if (!isParked && pilot.HasFooting() && pilot.Hero().CanJump() && CanLeapOnto(pilot, platform)) {
            Leap(pilot, middle);
        } else {
            Creep(pilot, middle());
        }
    }
    // Only a platform that stays is worth the walk to its middle. Late hands would step to and fro about a narrow
    // middle on something that moves, so they settle for well aboard.
    const float middleInset = pilot.hands.Lag() > 0 ? LANDING_INSET : 2 * LANDING_INSET;
    while (!IsPartOf(*platform.node, "BreakablePlatform") && !IsOnTop(pilot.Feet(), platform.Bounds(), middleInset) &&
           isAboard()) {
        pilot.SteerTo(middle());
        pilot.Frame();
    }
    pilot.Steer(0);
}

void Fly(Pilot& pilot, float x, std::optional<float> y) {
    const float climb = y ? Sign(*y - pilot.Feet().y) : 0;
    while (true) {
        const bool isThere = pilot.SteerTo(x);
        // What comes next is done from the height that he will have reached by the time his hands do it.
        const float lag = pilot.Lag();
        const Vec2 then =
            pilot.ExpectedFeet() + UP * (pilot.Hero().Velocity().y * lag - Ghost::GRAVITY * lag * lag / 2);
        const bool isHighEnough = y && (then.y - *y) * climb >= 0;
        if (y ? isHighEnough && std::abs(then.x - x) < 0.3f : isThere && pilot.HasFooting()) return;
        pilot.Frame();
    }
}

void Grab(Pilot& pilot, const Thing& handle) {
    // The lowest grip swings the widest.
    const Ref<Collider> grip =
        std::ranges::min(GripsOf(handle), {}, [](const Collider* each) { return each->Bounds().min.y; });
    const auto isHolding = [&] {
        const Body* held = pilot.Hero().node->Get<HingeJoint>()->ConnectedBody();
        return pilot.Hero().IsHanging() && held && held->node->IsWithin(*handle.node);
    };
    const Goal goal{.place = [&] { return grip->Bounds().Centre(); },
                    .isMetAt = [&](Vec2 feet) { return IsWithinGrasp(feet, *grip); },
                    .isTouch = true,
                    .isCatch = true,
                    .isOver = isHolding};
    const Ref<Node> before = pilot.handle;
    if (pilot.Hero().IsHanging() && !isHolding()) SwingOver(pilot, *grip);
    // One that he swung for and missed is out of reach from below. He climbs back to where he swung from, and again.
    for (int tries = 0; before && before != handle.node && tries < RETRIES && !TryTravel(pilot, goal); ++tries) {
        Grab(pilot, pilot.Watch(*before));
        SwingOver(pilot, *grip);
    }
    Travel(pilot, goal);
    pilot.handle = handle.node;
}

void Swing(Pilot& pilot, Vec2 place) {
    SwingOff(pilot, place, [&](const Course& jump) {
        const std::vector<const Danger*> dangers = pilot.lookout.DangersIn(jump.Bounds().Grown(1));
        return jump.isLanded && Distance(jump.End(), place) < 1 && !jump.FirstHit(dangers, 0, {0.1f, 0.1f});
    });
    while (!pilot.HasFooting() && !pilot.Hero().IsHanging()) {
        pilot.SteerTo(place.x);
        pilot.Frame();
    }
    GoTo(pilot, place);
}

void Enter(Pilot& pilot, const Thing& portal) {
    const auto isInside = [&] { return pilot.Hero().node->LocalScale().x == 0; };
    Goal goal = Touching([&] { return portal.Area(); });
    goal.isCatch = true;
    goal.isOver = isInside;
    Travel(pilot, goal);
    while (isInside()) pilot.Frame();
}
