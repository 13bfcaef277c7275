/*
 * Foretells where one harmful thing will be from where it has been. Look records a sight every
 * frame, Study then settles on a habit, and Hits asks At for the place that this habit gives at a
 * later moment. Study does its work once after each Look, and must run before Hits or Sweep for
 * them to reflect the newest sight. An empty sight means that it did no harm in that frame, which
 * is part of a rhythm just as movement is.
 */
#include "playtest/pilot/sight/Danger.h"

#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/CircleCollider.h"
#include "playtest/pilot/sight/Harm.h"

namespace {

// In frames.
constexpr int MEMORY = 2000;
constexpr int SHORTEST_PERIOD = 30;
constexpr int LONGEST_PERIOD = 1000;
/// No trap rests for longer. What does has stopped for good.
constexpr int LONGEST_REST = 330;
/// A trap that shows no rhythm in this time has none.
constexpr int LEARNING_TIME = 1100;
constexpr int SEARCH_INTERVAL = 30;
/// Six frames hold exactly five physics steps.
constexpr int SPEED_SPAN = 6;

/// The mean distance by which two rounds of a rhythm may differ.
constexpr float MOST_MISFIT = 0.05f;
constexpr float LEAST_MOVE = 0.002f;
/// For how many seconds a monster is expected to keep its course, and anything else.
constexpr float MONSTER_FORESIGHT = 1;
constexpr float FLIGHT_FORESIGHT = 3;
constexpr float LONGEST_DROP = 30;

std::optional<Rect> Joined(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return a ? a : b;
    return a->Including(b->min).Including(b->max);
}

}  // namespace

Danger::Danger(Component& source)
    : source(&source),
      isWilful(IsWilful(source)),
      isMonster(IsMonster(source)),
      isRound(dynamic_cast<CircleCollider*>(&source) && !isMonster),
      isFlame(dynamic_cast<ParticleSystem*>(&source)) {}

void Danger::Look(const PlayerController& hero) {
    sights.push_back(HarmOf(*source, hero));
    if (sights.size() > MEMORY) sights.pop_front();
    haunt = Joined(haunt, sights.back());

    // Two sights are needed, as Ago counts back from the newest without a check.
    const bool hasChanged = sights.size() > 1 && Difference(0, 1) > LEAST_MOVE;
    framesSinceChange = hasChanged ? 0 : framesSinceChange + 1;
    // Starts with the first change and from then on counts every frame, restful ones too.
    if (hasChanged || framesOfChange > 0) ++framesOfChange;
    --framesUntilSearch;
    isStudied = false;
}

// Appearing or vanishing counts as the full 1, and being absent both times as 0. A flame present
// both times also gives 0, since its bounds waver and its going on and off is what counts.
float Danger::Difference(int ago, int lag) const {
    const Sight& now = Ago(ago);
    const Sight& before = Ago(ago + lag);
    if (!now || !before) return now || before ? 1 : 0;
    return isFlame ? 0 : std::min(Distance(now->Centre(), before->Centre()), 1.0f);
}

float Danger::Misfit(int lag, float limit) const {
    constexpr int STRIDE = 3;
    // The number of frames compared with those `lag` earlier, kept small enough not to reach past
    // the oldest sight. With 250 sights and a lag of 100 it is 150. It must also reach back beyond
    // the last change, or a long rest would match itself at any lag.
    const int span = std::min(static_cast<int>(sights.size()) - lag, std::max(lag, LONGEST_REST));
    // It must have been seen to do something over again.
    if (span < lag / 2 || span < framesSinceChange + SHORTEST_PERIOD) return 1;
    float mean = 0;
    // Each sample is added with its share of the mean, so the sum only grows and can be given up
    // once it passes the limit.
    for (int ago = 0; ago < span && mean <= limit; ago += STRIDE)
        mean += Difference(ago, lag) * STRIDE / static_cast<float>(span);
    return mean <= limit ? mean : 1;
}

void Danger::FindRhythm() {
    framesUntilSearch = SEARCH_INTERVAL;
    period = 0;
    float best = MOST_MISFIT;
    // The best misfit so far is the limit for the next lag, so poor ones are dropped early. Only a
    // strictly better fit replaces it, which favours the shortest period over its multiples: if 90
    // fits perfectly, 180 is not tried.
    for (int lag = SHORTEST_PERIOD; lag <= LONGEST_PERIOD && best > 0; ++lag) {
        if (const float misfit = Misfit(lag, best); misfit < best) {
            best = misfit;
            period = lag;
        }
    }
}

void Danger::MeasureFlight() {
    velocity = {};
    gravity = 0;
    drop = LONGEST_DROP;
    const Sight& now = Ago(0);
    if (!now || isFlame) return;

    // The cast holds because flames have returned above, and what harms is either a flame or a
    // collider.
    const Body* body = static_cast<const Collider&>(*source).AttachedBody();
    const bool isLoose = body && body->type == BodyType::Dynamic;
    if (isLoose && body->velocity != Vec2{}) {
        velocity = body->velocity;
    } else {
        // Measures over up to six frames, fewer if there are fewer sights or the older ones are
        // empty. With four sights the span is three frames.
        int span = std::min(SPEED_SPAN, static_cast<int>(sights.size()) - 1);
        while (span > 0 && !Ago(span)) --span;
        if (span > 0) velocity = (now->Centre() - Ago(span)->Centre()) / (static_cast<float>(span) * Time::FRAME);
    }
    if (!isLoose || body->gravityScale == 0) return;

    static const LayerMask GROUND = LayerMask::Of({"Ground"});
    gravity = Physics::GRAVITY.y * body->gravityScale;
    if (const RayHit hit = Physics::Raycast(now->Centre(), DOWN, LONGEST_DROP, GROUND)) {
        // The ray starts at the centre, so half the height comes off: ground 3 below the centre of
        // a box 1 high leaves a drop of 2.5. Without a hit the longest drop stays.
        drop = std::max(0.0f, hit.distance - now->Size().y / 2);
    }
}

void Danger::Study() {
    if (std::exchange(isStudied, true)) return;
    const bool isAtRest = framesOfChange == 0 || framesSinceChange > LONGEST_REST;
    if (isAtRest || isWilful) {
        // Forgets an old rhythm, which would otherwise go on foretelling moves of a trap that has
        // stopped.
        period = 0;
    } else if (framesUntilSearch <= 0) {
        // Costly, so it runs at most once in SEARCH_INTERVAL looks. The period found last serves
        // in between.
        FindRhythm();
    }

    if (period > 0) {
        habit = Habit::Rhythm;
    } else if (isWilful) {
        habit = Habit::Flight;
    } else if (isAtRest) {
        habit = Habit::Fixed;
    } else {
        const Body* body = isFlame ? nullptr : static_cast<const Collider&>(*source).AttachedBody();
        const bool isLoose = body && body->type == BodyType::Dynamic && !body->freezeRotation;
        // A trap that changes is given LEARNING_TIME to show a rhythm. A dynamic body free to
        // rotate is taken to fly at once.
        habit = framesOfChange < LEARNING_TIME && !isLoose ? Habit::Unknown : Habit::Flight;
    }

    sweep = habit == Habit::Fixed || habit == Habit::Flight ? Ago(0) : haunt;
    if (habit != Habit::Flight) return;
    MeasureFlight();
    // At reads the habit and the flight just measured, so both must be set by now. Quarter seconds
    // are exact in a float, so the last sample falls on 3.
    for (float seconds = 0.25f; seconds <= FLIGHT_FORESIGHT; seconds += 0.25f) sweep = Joined(sweep, At(seconds));
}

Danger::Sight Danger::At(float seconds) const {
    if (habit == Habit::Rhythm) {
        const int frames = std::max(0, static_cast<int>(seconds * Time::FRAME_RATE));
        // Looks up the same point of an earlier round. With a period of 100, 30 frames ahead is
        // what was seen 70 frames ago, and 100 ahead is the newest sight.
        return Ago((period - frames % period) % period);
    }
    if (habit != Habit::Flight) return sweep;

    // A moving shot is taken to be gone after its foresight, whereas a monster is held at the
    // place it reaches after one second.
    if (!Ago(0) || (!isMonster && seconds > FLIGHT_FORESIGHT && velocity != Vec2{})) return std::nullopt;
    const float time = Clamp(seconds, 0, isMonster ? MONSTER_FORESIGHT : FLIGHT_FORESIGHT);
    // The fall is speed times time plus half of gravity times time squared, stopped by the ground.
    // From rest with a gravity of -10, one second gives -5, or -2 if the drop is 2.
    const Vec2 way{velocity.x * time, std::max(-drop, (velocity.y + gravity * time / 2) * time)};
    return Rect{Ago(0)->min + way, Ago(0)->max + way};
}

bool Danger::Touches(const Sight& sight, const Rect& box, float distance) const {
    // Nothing that lies under the floor hurts who stands on it.
    const Rect wide{box.min - RIGHT * distance, box.max + Vec2{distance, distance}};
    if (!sight || !sight->Overlaps(wide)) return false;
    // While the habit is unknown the sight is the whole haunt and no circle, so overlapping boxes
    // are enough. Otherwise the nearest point of the box must lie within the radius.
    if (!isRound || habit == Habit::Unknown) return true;
    const Vec2 centre = sight->Centre();
    const Vec2 nearest{Clamp(centre.x, wide.min.x, wide.max.x), Clamp(centre.y, wide.min.y, wide.max.y)};
    return Distance(centre, nearest) <= sight->Size().x / 2;
}

bool Danger::Hits(const Rect& body, float seconds, Caution caution) const {
    // A wilful monster may leave its course to either side: a wander of 2 half a second ahead
    // widens the box by 1 each way.
    const Vec2 stray = RIGHT * (isMonster && isWilful ? caution.wander * std::min(seconds, MONSTER_FORESIGHT) : 0);
    const Rect box{body.min - stray, body.max + stray};
    if (!sweep || !sweep->Overlaps(box.Grown(caution.distance))) return false;
    // Tries the moment itself, then too early and too late. Times before now are clamped to now in
    // At.
    return std::ranges::any_of(std::array{0.0f, -caution.seconds, caution.seconds},
                               [&](float error) { return Touches(At(seconds + error), box, caution.distance); });
}

std::optional<Rect> Danger::Lately(int frames) const {
    for (int ago = 0; ago < std::min(frames, static_cast<int>(sights.size())); ++ago) {
        if (Ago(ago)) return Ago(ago);
    }
    return std::nullopt;
}
