/*
 * Reads a condition from a route's words as clauses joined by "and", and lets the hero wait for
 * it. Each clause pairs the name of an object with a test, and all of them must hold in the same
 * frame. The wait is for an onset: a condition that already holds must first cease to. Meanwhile
 * StandBy plays the frames, so he goes on dodging.
 */
#include "playtest/pilot/route/Condition.h"

#include "gameplay/hero/PlayerController.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/fight/Footwork.h"
#include "playtest/pilot/route/Words.h"
#include "playtest/pilot/sight/Thing.h"

namespace {

using Seen = const Thing&;

// The last two ask about the hero and ignore the thing, but their clause must still name an
// object, which is watched like the others.
const std::map<std::string_view, bool (*)(const Pilot&, Seen)> STATES = {
    {"left", [](const Pilot&, Seen thing) { return thing.IsHeading(LEFT); }},
    {"right", [](const Pilot&, Seen thing) { return thing.IsHeading(RIGHT); }},
    {"up", [](const Pilot&, Seen thing) { return thing.IsHeading(UP); }},
    {"down", [](const Pilot&, Seen thing) { return thing.IsHeading(DOWN); }},
    {"still", [](const Pilot&, Seen thing) { return thing.IsStill(); }},
    {"on", [](const Pilot&, Seen thing) { return thing.IsOn(); }},
    {"off", [](const Pilot&, Seen thing) { return !thing.IsOn(); }},
    {"harmful", [](const Pilot& pilot, Seen thing) { return thing.Harms(pilot.Hero()); }},
    {"harmless", [](const Pilot& pilot, Seen thing) { return !thing.Harms(pilot.Hero()); }},
    {"grounded", [](const Pilot& pilot, Seen) { return pilot.HasFooting(); }},
    {"hanging", [](const Pilot& pilot, Seen) { return pilot.Hero().IsHanging(); }},
};

bool ReadIsLess(Words& words) {
    if (words.Skip("<")) return true;
    if (words.Skip(">")) return false;
    throw PlaytestError("expected < or >");
}

}  // namespace

Condition::Condition(Words& words) {
    do {
        // Braces evaluate from left to right, so the object's name is read before its test.
        clauses.push_back({words.Word(), ReadTest(words)});
    } while (words.Skip("and"));
}

Condition::Test Condition::ReadTest(Words& words) {
    if (words.Skip("x")) {
        const bool isLeft = ReadIsLess(words);
        return [isLeft, x = words.X()](const Pilot&, Seen thing) { return (thing.Position().x < x) == isLeft; };
    }
    if (words.Skip("y")) {
        const bool isAbove = ReadIsLess(words);
        // Here "<" holds while the thing is higher in the world than the place read, the reverse
        // of comparing the world's y. Exactly level counts as ">".
        return [isAbove, y = words.Y()](const Pilot&, Seen thing) { return (thing.Position().y > y) == isAbove; };
    }
    const auto state = STATES.find(words.Word());
    if (state == STATES.end()) throw PlaytestError("unknown condition");
    return state->second;
}

void Condition::AwaitOnset(Pilot& pilot) const {
    AwaitBeing(pilot, false);
    AwaitBeing(pilot, true);
}

void Condition::AwaitBeing(Pilot& pilot, bool truth) const {
    std::vector<const Thing*> things;
    // These pointers are used through the whole wait, so what Watch returns must stay valid while
    // more things are watched and frames run.
    for (const Clause& clause : clauses) things.push_back(&pilot.Watch(clause.object));
    const auto holds = [&] {
        return std::ranges::equal(clauses, things,
                                  [&](const Clause& clause, const Thing* thing) { return clause.test(pilot, *thing); });
    };
    while (holds() != truth) StandBy(pilot);
}
