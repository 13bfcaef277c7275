#include "playtest/pilot/travel/Travel.h"

#include "gameplay/hero/PlayerController.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/fight/Footwork.h"
#include "playtest/pilot/travel/Scenery.h"

namespace {

/// He takes the first that leaves him a way.
constexpr std::array CAUTIONS{Caution{0.25f, 0.12f, 1}, Caution{0.08f, 0.04f}};
/// A plan that was made with any of those is kept while it passes with this one.
constexpr Caution LEAST_CAUTION{0.04f, 0.02f};
/// How far a way may lead from the hero and his goal.
constexpr Vec2 DETOUR{12, 14};
/// How far from his mark he may stop, and how far above or below it the floor may be.
constexpr Vec2 TOLERANCE{0.1f, 0.5f};
/// In frames: until he looks for a way again, and until he does so if he has not been moved meanwhile.
constexpr int RETRY_INTERVAL = 10;
constexpr int IDLE_RETRY_INTERVAL = 40;
/// After so many seconds without a way he stops waiting for a gap between the things that move.
constexpr float PATIENCE = 20;
/// Slower than this in the air, for so many frames, he is caught on something. Then he backs off for a moment.
constexpr float WEDGED_SPEED = 0.3f;
constexpr int WEDGED_FRAMES = 30;
constexpr int BACK_OFF_FRAMES = 6;
/// How much further than his goal the next step must fly him for him to keep going.
constexpr float ONWARD_DISTANCE = 1;
/// Thrown up as near his goal as this, he has got into the spring or the wind that he was making for.
constexpr float THROWN_NEAR = 1;
/// For how many physics steps ahead a plan is checked as he goes.
constexpr int CHECKED_STEPS = 120;

/// One attempt to get to a goal.
class Journey {
public:
    Journey(Pilot& pilot, const Goal& goal, bool isReckless) : pilot(pilot), goal(goal), isReckless(isReckless) {}

    /// False when there is no way on.
    bool Run();

private:
    Rect Area() const;
    std::vector<const Danger*> Dangers() const;
    bool HasArrived() const;
    bool IsPlanSound() const;
    bool MakePlan();
    void Perform(const Course& course, bool isLast);
    /// Whether a monster or a shot has got into the rest of a jump since it was planned.
    bool IsFlyingIntoHarm(const Course& course, int steps) const;
    bool IsAmongMonsters() const;
    /// Which way he keeps going once he is there, since the next step flies him further: -1, 1, or 0.
    float Onward() const;

    Pilot& pilot;
    const Goal& goal;
    const bool isReckless;
    Plan plan;
    /// Where the plan has him now.
    Vec2 expected;
    /// For how many frames he has hung in the air without moving.
    int wedged = 0;
};

bool Journey::Run() {
    while (!HasArrived()) {
        if (pilot.Hero().IsHanging()) {
            pilot.Press(PlayerInput::Jump);
            pilot.Frame();
        } else if (Onward() != 0 && pilot.HasFooting() && goal.isMetAt(pilot.ExpectedFeet())) {
            pilot.Steer(Onward());
            pilot.Frame();
        } else if (!pilot.HasFooting() || pilot.Hero().isDead) {
            // Something has thrown him, perhaps the spring or the wind that he was making for. When that is where the
            // next step flies him from, he steers for it at once rather than for a mark in mid-air.
            const bool isThrownThere = std::abs(goal.place().x - pilot.Feet().x) < THROWN_NEAR;
            if ((Onward() != 0 || (pilot.onward && isThrownThere)) && !pilot.Hero().isDead) break;
            wedged = pilot.Hero().Velocity().Length() < WEDGED_SPEED ? wedged + 1 : 0;
            if (wedged > WEDGED_FRAMES) {
                // Caught on a lip, he backs off and lets himself drop.
                wedged = 0;
                pilot.Steer(-Sign(goal.place().x - pilot.Feet().x));
                pilot.Frames(BACK_OFF_FRAMES);
                continue;
            }
            if (pilot.SteerTo(goal.place().x, true) && goal.isMetAt({pilot.Feet().x, goal.place().y})) break;
            IsAmongMonsters() ? Act(pilot, {.x = goal.place().x}) : pilot.Frame();
        } else if (IsPlanSound() || MakePlan()) {
            const Course course = std::move(plan.front());
            plan.pop_front();
            Perform(course, plan.empty());
            expected = course.End();
        } else {
            return false;
        }
    }
    pilot.Steer(0);
    return true;
}

bool Journey::HasArrived() const {
    return goal.isOver() || (!goal.isTouch && pilot.HasFooting() && goal.isMetAt(pilot.Feet()));
}

Rect Journey::Area() const {
    const Rect span = Rect{pilot.Feet(), pilot.Feet()}.Including(goal.place());
    return {span.min - DETOUR, span.max + DETOUR};
}

std::vector<const Danger*> Journey::Dangers() const {
    std::vector<const Danger*> dangers = pilot.lookout.DangersIn(Area());
    if (isReckless) std::erase_if(dangers, std::not_fn(&Danger::IsFixed));
    return dangers;
}

bool Journey::IsPlanSound() const {
    const Vec2 feet = pilot.ExpectedFeet();
    if (plan.empty() || std::abs(feet.x - expected.x) > 0.2f || std::abs(feet.y - expected.y) > 0.3f) return false;
    const Course& next = plan.front();
    if (next.stepsInAir > 0 && next.isLanded) {
        // The ground may have moved or crumbled since.
        const Scenery scenery(pilot, next.Bounds().Including(pilot.Feet()).Grown(2));
        const Course now = Ghost(pilot.Hero(), scenery).Try(next.move, feet);
        if (!now.isLanded || Distance(now.End(), next.End()) > 0.3f) return false;
    }
    const std::vector<const Danger*> dangers = Dangers();
    int time = pilot.LagSteps();
    for (auto course = plan.begin(); course != plan.end() && time < CHECKED_STEPS; time += course++->Steps()) {
        if (course->FirstHit(dangers, time, LEAST_CAUTION)) return false;
    }
    return true;
}

bool Journey::MakePlan() {
    const Scenery scenery(pilot, Area());
    Planner planner(pilot.Hero(), scenery, goal);
    const std::vector<const Danger*> dangers = Dangers();
    std::vector<const Danger*> timeless;
    std::ranges::copy_if(dangers, std::back_inserter(timeless), &Danger::IsTimeless);
    pilot.obstacle =
        std::ranges::all_of(timeless, &Danger::IsFixed) ? "he finds no way there" : "a trap shows no rhythm";

    // Finding that there is no way at all is far quicker without the things that move.
    if (timeless.size() < dangers.size()) {
        if (!planner.Find(pilot.Feet(), timeless, CAUTIONS.back())) return false;
        pilot.obstacle = "he finds no safe moment to go";
    }
    for (const Caution caution : CAUTIONS) {
        if (auto found = planner.Find(pilot.ExpectedFeet(), dangers, caution, pilot.LagSteps())) {
            plan = std::move(*found);
            pilot.obstacle.clear();
            return true;
        }
    }
    return false;
}

void Journey::Perform(const Course& course, bool isLast) {
    const Move& move = course.move;
    if (move.IsJump()) {
        if (!pilot.Hero().CanJump()) {
            pilot.Steer(0);
            plan.clear();
            return pilot.Frame();
        }
        pilot.Press(PlayerInput::Jump);
    }
    const bool isPause = move.leastSteps > 1;
    const float goalBefore = goal.place().x;
    const double start = Time::Now();
    for (int steps = 0; !goal.isOver(); steps = static_cast<int>((Time::Now() - start) / Time::STEP + 0.2)) {
        const float drift = isLast && move.IsJump() ? goal.place().x - goalBefore : 0;
        const bool isSteering = !isPause && steps >= move.steerAt;
        const bool isThere =
            isSteering ? pilot.SteerTo(move.x + drift, !isLast || Onward() != 0) : (pilot.Steer(0), isPause);
        const int least = move.IsJump() ? course.Steps() / 2 : move.leastSteps;
        // Counted from when he chose it: it begins as late as his hands.
        const int lag = pilot.LagSteps();
        const bool isLate = steps > course.Steps() + 8 + lag;
        if (pilot.HasFooting() && ((isThere && steps >= least) || isLate)) return;
        const float upSpeed = pilot.Hero().Velocity().y;
        const bool isThrown = upSpeed > pilot.Hero().moveSpeed && (!move.IsJump() || steps > least);
        if (isThrown || pilot.Hero().IsHanging() || steps > 2 * course.Steps() + 50 + lag) return;
        if (!pilot.HasFooting() && IsFlyingIntoHarm(course, std::max(steps - lag, 0))) {
            plan.clear();
            while (!pilot.HasFooting() && !pilot.Hero().IsHanging()) Act(pilot, {.x = move.x});
            return;
        }
        // A swing that hits just after he has jumped would stop him in the air.
        if (!move.IsJump() && (plan.empty() || !plan.front().move.IsJump())) Guard(pilot);
        pilot.Frame();
    }
}

bool Journey::IsFlyingIntoHarm(const Course& course, int steps) const {
    if (steps >= course.Steps() || isReckless) return false;
    const Course rest{.path = {course.path.begin() + steps, course.path.end()}};
    std::vector<const Danger*> dangers = pilot.lookout.DangersIn(rest.Bounds());
    std::erase_if(dangers, std::not_fn(&Danger::IsUnruly));
    return rest.FirstHit(dangers, 0, LEAST_CAUTION).has_value();
}

float Journey::Onward() const {
    if (!pilot.onward) return 0;
    const float ahead = Sign(goal.place().x - pilot.Feet().x);
    const float beyond = *pilot.onward - goal.place().x;
    return std::abs(beyond) > ONWARD_DISTANCE && (ahead == 0 || Sign(beyond) == ahead) ? Sign(beyond) : 0;
}

bool Journey::IsAmongMonsters() const {
    return std::ranges::any_of(pilot.lookout.DangersIn(Ghost::BodyAt(pilot.Feet()).Grown(3)), &Danger::IsUnruly);
}

}  // namespace

bool TryTravel(Pilot& pilot, const Goal& goal) {
    return Journey(pilot, goal, false).Run();
}

void Travel(Pilot& pilot, const Goal& goal) {
    for (float waited = 0; !Journey(pilot, goal, waited > PATIENCE).Run();) {
        const Vec2 way = goal.place() - pilot.Feet();
        for (int frame = 0; frame < IDLE_RETRY_INTERVAL && !goal.isOver(); ++frame) {
            if (frame >= RETRY_INTERVAL && Distance(way, goal.place() - pilot.Feet()) > TOLERANCE.x) break;
            StandBy(pilot);
            waited += Time::FRAME;
        }
    }
}

void GoToX(Pilot& pilot, float x) {
    Travel(pilot, {.place =
                       [&] {
                           return Vec2{x, pilot.Feet().y};
                       },
                   .isMetAt = [x](Vec2 feet) { return std::abs(feet.x - x) <= TOLERANCE.x; }});
}

void GoTo(Pilot& pilot, Vec2 place) {
    const Rect near = Rect::Around(place, TOLERANCE * 2);
    Travel(pilot, {.place = [place] { return place; }, .isMetAt = [near](Vec2 feet) { return near.Contains(feet); }});
}

void GoToThing(Pilot& pilot, const Thing& thing) {
    const auto isAt = [&](Vec2 feet) {
        const Rect area = thing.Area().Including(thing.Position());
        return std::abs(feet.x - thing.Position().x) <= TOLERANCE.x && Ghost::BodyAt(feet).Overlaps(area.Grown(0.2f));
    };
    Travel(pilot, {.place = [&] { return thing.Position(); }, .isMetAt = isAt});
}

Goal Touching(std::function<Rect()> area) {
    // His corners are round, and he is never quite where he meant to be.
    constexpr float INSET = 0.15f;
    return {.place = [area] { return area().Centre(); },
            .isMetAt = [area](Vec2 feet) { return Ghost::BodyAt(feet).Grown(-INSET).Overlaps(area()); },
            .isTouch = true};
}
