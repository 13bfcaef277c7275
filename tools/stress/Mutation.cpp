/*
 * Draws one random edit of a text and describes it for the report. An edit is a stretch and its
 * replacement, so the text itself stays as it is until `AppliedTo` is called. `Of` picks a place,
 * the line around it and a word, then one of eight kinds of slip. The dice are thrown in a fixed
 * order, so an added throw changes what a seed yields.
 */
#include "stress/Mutation.h"

#include <fmt/core.h>

#include "engine/core/Random.h"

namespace {

constexpr std::array ODD_NUMBERS{"0", "0", "-1", "1", "7", "-1000", "0.000001", "100000", "2147483647", "1e30", "nan"};
constexpr std::array ODD_VALUES{"", "~", "[]", "{}", "true", "false", ".", ".."};
constexpr std::string_view DIGITS = "0123456789.";
constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_/0123456789.";
constexpr size_t MAX_SHOWN = 120;

size_t AnyPlace(const std::string& text, RandomStream& dice) {
    return dice.Range(0, static_cast<int>(text.size()));
}

/// The stretch around a place, up to the nearest of some characters on either side.
Mutation Between(const std::string& text, size_t place, std::string_view ends) {
    // At place 0, `place - 1` would wrap around and search the whole text. In "a\nbcd\ne", place 3
    // with line breaks as ends gives start 2 and length 3. With no end before the place, npos + 1
    // gives 0.
    const size_t start = place == 0 ? 0 : text.find_last_of(ends, place - 1) + 1;
    return {start, std::min(text.find_first_of(ends, place), text.size()) - start};
}

/// Any unbroken run of some characters. It is empty in a text without them.
Mutation AnyRun(const std::string& text, std::string_view characters, RandomStream& dice) {
    std::vector<Mutation> runs;
    for (size_t start = text.find_first_of(characters); start != std::string::npos;) {
        const size_t end = std::min(text.find_first_not_of(characters, start), text.size());
        // Listed one by one, so that a long run is no likelier to be picked than a short one.
        runs.push_back({start, end - start});
        start = text.find_first_of(characters, end);
    }
    return runs.empty() ? Mutation{} : dice.Pick(runs);
}

Mutation With(Mutation stretch, std::string replacement) {
    stretch.replacement = std::move(replacement);
    return stretch;
}

}  // namespace

Mutation Mutation::Of(const std::string& text, RandomStream& dice) {
    const auto textOf = [&](const Mutation& stretch) { return text.substr(stretch.start, stretch.length); };
    const size_t place = AnyPlace(text, dice);
    const Mutation line = Between(text, place, "\n");
    const Mutation word = AnyRun(text, LETTERS, dice);

    // Most leave the text well-formed, to get past the parser.
    const float kind = dice.Value();
    // The minus sign is not among `DIGITS`, so -5 may become --1.
    if (kind < 0.35f) return With(AnyRun(text, DIGITS, dice), dice.Pick(ODD_NUMBERS));
    // Nothing replaces the line, but its line break stays, so an empty line is left.
    if (kind < 0.55f) return line;
    if (kind < 0.62f) return With(line, textOf(line) + '\n' + textOf(line));
    if (kind < 0.72f) return Between(text, place, ",{}\n");
    if (kind < 0.84f) return With(word, textOf(AnyRun(text, LETTERS, dice)));
    if (kind < 0.92f) return With(word, dice.Pick(ODD_VALUES));
    if (kind < 0.96f) return {place, text.size() - place};
    return {place, 1, {static_cast<char>(dice.Range(0, 256))}};
}

std::string Mutation::Describe(const std::string& text) const {
    // Counts the line breaks before the stretch, so `text` must be the one before the edit.
    const auto number = 1 + std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(start), '\n');
    return fmt::format("{}: {:?} becomes {:?}", number, text.substr(start, std::min(length, MAX_SHOWN)),
                       replacement.substr(0, MAX_SHOWN));
}
