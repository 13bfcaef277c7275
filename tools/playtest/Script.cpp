/*
 * Reads a script line by line and turns each into calls on the playtest. The first word picks a
 * function from a table, and that function takes its arguments from the left of what remains, each
 * read shortening the rest. Whatever goes wrong on the way is thrown, and the outer loop adds the
 * line's number and text. The words are views into the line being read, so they hold only until
 * the next one is read.
 */
#include "playtest/Script.h"

#include <fmt/format.h>

#include <iostream>

#include "engine/core/Text.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/Pilot.h"

namespace {

// Keeps the number of frames well within an int: at 60 a second this makes 60 million.
constexpr float MAX_SECONDS = 1e6;

/// The words after a command's name, taken from the left.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(Trim(line)) {}

    bool IsEmpty() const { return rest.empty(); }

    std::string_view Word() {
        // From "start block 3" this takes "start" and leaves "block 3". On the last word nothing
        // is found and the whole rest is taken.
        const std::string_view word = Peek().substr(0, rest.find_first_of(" \t"));
        rest = Trim(rest.substr(word.size()));
        return word;
    }
    std::string_view Rest() {
        const std::string_view all = Peek();
        rest = {};
        return all;
    }

    int Integer() { return Expect(ParseInt(Word()), "an integer"); }
    float Duration() {
        const auto seconds = ParseFloat(Word());
        // An empty optional compares as less than 0, so a word that is no number fails here along
        // with a negative or too long time; so does NaN, which fails both comparisons.
        return Expect(seconds >= 0 && seconds <= MAX_SECONDS ? seconds : std::nullopt, "a number of seconds");
    }
    /// The position of the next word among `choices`.
    size_t Choice(std::span<const char* const> choices) {
        const auto found = std::ranges::find(choices, Word());
        if (found != choices.end()) return static_cast<size_t>(found - choices.begin());
        throw PlaytestError(fmt::format("expected one of: {}", fmt::join(choices, ", ")));
    }
    template <NamedEnum E>
    E Named() {
        // Holds only while `EnumNames` lists the names in the order of enumerators that count up
        // from 0.
        return static_cast<E>(Choice(EnumNames(E{})));
    }
    bool Either(const char* yes, const char* no) { return Choice(std::array{yes, no}) == 0; }

    template <class T>
    static T Expect(std::optional<T> value, std::string_view what) {
        if (!value) throw PlaytestError(fmt::format("expected {}", what));
        return *value;
    }

private:
    std::string_view Peek() const {
        if (rest.empty()) throw PlaytestError("an argument is missing");
        return rest;
    }

    std::string_view rest;
};

struct Call {
    Playtest& playtest;
    Arguments arguments;
    std::ostream& output;
};

void SetPref(Call& call) {
    const std::string_view key = call.arguments.Word();
    // Takes the whole rest of the line, so a text may contain spaces.
    const std::string_view value = call.arguments.Rest();
    // The quotes decide the type: "12" in quotes is stored as a text, a bare 12 as an integer. The
    // length is checked because a single quote mark would otherwise count as both opening and
    // closing.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
        Prefs::SetString(key, value.substr(1, value.size() - 2));
    } else {
        Prefs::SetInt(key, Arguments::Expect(ParseInt(value), "an integer or a text in double quotes"));
    }
}

void SetClock(Call& call) {
    // The date and the time are two words, so this takes the rest of the line.
    call.playtest.device.now = Arguments::Expect(DateTime::Parse(call.arguments.Rest()), "YYYY-MM-DD HH:MM:SS");
}

void Tap(Call& call) {
    const std::string_view operation = call.arguments.Word();
    call.playtest.Tap(operation, call.arguments.IsEmpty() ? 1 : call.arguments.Integer());
}

void Start(Call& call) {
    const GameMode mode = call.arguments.Named<GameMode>();
    call.playtest.Start(mode, call.arguments.Integer());
}

void Solve(Call& call) {
    const Handedness hands = call.arguments.IsEmpty() ? Handedness::Exact : call.arguments.Named<Handedness>();
    Pilot(call.playtest, hands, call.playtest.Seed()).Solve();
}

void EndAd(Call& call) {
    call.arguments.Either("finish", "close") ? call.playtest.FinishAd() : call.playtest.CloseAd();
}

const std::map<std::string_view, void (*)(Call&)> COMMANDS = {
    {"pref", SetPref},
    {"clock", SetClock},
    {"network", [](Call& call) { call.playtest.device.isOnline = call.arguments.Either("on", "off"); }},
    {"launch", [](Call& call) { call.playtest.Launch(); }},
    {"wait", [](Call& call) { call.playtest.Wait(call.arguments.Duration()); }},
    {"tap", Tap},
    {"hold", [](Call& call) { call.playtest.Hold(call.arguments.Named<PlayerInput>()); }},
    {"release", [](Call& call) { call.playtest.Release(call.arguments.Named<PlayerInput>()); }},
    {"press", [](Call& call) { call.playtest.Press(call.arguments.Named<PlayerInput>()); }},
    {"start", Start},
    {"solve", Solve},
    {"ad", EndAd},
    {"background", [](Call& call) { call.playtest.RunningGame().SetInBackground(true); }},
    {"foreground", [](Call& call) { call.playtest.RunningGame().SetInBackground(false); }},
    {"monkey", [](Call& call) { call.playtest.Monkey(call.arguments.Duration()); }},
    {"shot", [](Call& call) { call.playtest.Shot(call.arguments.Rest()); }},
    {"state", [](Call& call) { call.output << call.playtest.State() << std::endl; }},
};

void RunLine(Call call) {
    const auto command = COMMANDS.find(call.arguments.Word());
    if (command == COMMANDS.end()) throw PlaytestError("unknown command");
    command->second(call);
    // Checked after the command has run, as only then is it known how many words it took: "wait 1
    // 2" waits a second and then fails.
    if (!call.arguments.IsEmpty()) throw PlaytestError("too many arguments");
}

}  // namespace

void RunScript(Playtest& playtest, std::istream& script, std::ostream& output) {
    std::string text;
    // Blank lines and comments are counted too, so the number in an error matches the script.
    for (int number = 1; std::getline(script, text); ++number) {
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            RunLine({playtest, Arguments(line), output});
        } catch (const std::exception& error) {
            throw PlaytestError(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}
