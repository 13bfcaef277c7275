/*
 * Turns the words of one step into a function that plays it later. The first word picks a reader
 * from STEPS, which takes its arguments from the words at once and returns a closure that holds
 * them by value. A missing or malformed argument therefore fails while the route is read, but a
 * name is looked up with Watch only when the step is played.
 */
#include "playtest/pilot/route/Steps.h"

#include "playtest/Playtest.h"
#include "playtest/pilot/Errands.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/fight/BossFight.h"
#include "playtest/pilot/fight/Fight.h"
#include "playtest/pilot/route/Condition.h"
#include "playtest/pilot/route/Words.h"
#include "playtest/pilot/travel/Acrobatics.h"
#include "playtest/pilot/travel/Travel.h"

namespace {

constexpr float STEP_SECONDS = 45;
constexpr float FIGHT_SECONDS = 300;

using Play = std::function<void(Pilot&)>;

template <void (*ACT)(Pilot&, const Thing&)>
Play WithObject(Words& words) {
    return [name = words.Word()](Pilot& pilot) { ACT(pilot, pilot.Watch(name)); };
}

template <void (*ACT)(Pilot&, Vec2)>
Play WithPlace(Words& words) {
    // Braces evaluate from left to right, so X takes its word before Y does. Both consume the same
    // words, and the order matters.
    return [place = Vec2{words.X(), words.Y()}](Pilot& pilot) { ACT(pilot, place); };
}

std::optional<float> OptionalY(Words& words) {
    return words.IsEmpty() ? std::nullopt : std::optional(words.Y());
}

Play ReadRun(Words& words) {
    if (!words.HasNumber()) return WithObject<GoToThing>(words);
    const float x = words.X();
    // Without a y the hero is sent to the x alone. The y must be read after x, as it is the next
    // word.
    return [x, y = OptionalY(words)](Pilot& pilot) { y ? GoTo(pilot, {x, *y}) : GoToX(pilot, x); };
}

// The words that are left choose the kind: none is a jump on the spot, a number begins a place to
// reach, and anything else names a thing to board.
Play ReadJump(Words& words) {
    if (words.IsEmpty()) return JumpUp;
    return words.HasNumber() ? WithPlace<GoTo>(words) : WithObject<Board>(words);
}

Play ReadFly(Words& words) {
    const float x = words.X();
    return [x, y = OptionalY(words)](Pilot& pilot) { Fly(pilot, x, y); };
}

Play ReadPush(Words& words) {
    const std::string name = words.Word();
    return [name, x = words.X()](Pilot& pilot) { Push(pilot, pilot.Watch(name), x); };
}

Play ReadFight(Words& words) {
    // Takes every word that is left, so the list may be empty.
    std::vector<std::string> names;
    while (!words.IsEmpty()) names.push_back(words.Word());
    return [names](Pilot& pilot) { Fight(pilot, names); };
}

// Each reader must take exactly its own arguments, for ReadRoute rejects a line with words left
// over. The conditions are bound by value, so they live as long as the step does.
const std::map<std::string_view, Play (*)(Words&)> STEPS = {
    {"run", ReadRun},
    {"jump", ReadJump},
    {"fly", ReadFly},
    {"push", ReadPush},
    {"use", WithObject<Use>},
    {"break", WithObject<Break>},
    {"fight", ReadFight},
    {"boss", WithObject<FightBoss>},
    {"take", [](Words& words) { return words.IsEmpty() ? TakeKey : WithObject<Take>(words); }},
    {"grab", WithObject<Grab>},
    {"swing", WithPlace<Swing>},
    {"enter", WithObject<Enter>},
    {"tap", WithObject<Tap>},
    {"switch", [](Words&) -> Play { return SwitchHero; }},
    {"wait", [](Words& words) -> Play { return std::bind_front(&Condition::Await, Condition(words)); }},
    {"when", [](Words& words) -> Play { return std::bind_front(&Condition::AwaitOnset, Condition(words)); }},
};

}  // namespace

void ReadStep(Words& words, RouteStep& step) {
    // A copy, because the reader below uses up the words. For "fly 120 40" the copy skips "fly"
    // and reads 120 again, which gives the same x that the closure steers to.
    Words flight = words;
    const auto kind = STEPS.find(words.Word());
    if (kind == STEPS.end()) throw PlaytestError("unknown step");
    step.play = kind->second(words);
    if (kind->first == "fly" && flight.Skip("fly")) step.flight = flight.X();
    step.maxSeconds = kind->first == "fight" || kind->first == "boss" ? FIGHT_SECONDS : STEP_SECONDS;
}
