/*
 * Splits a line into words and hands them out from the front. Taking a word removes it, so callers
 * must ask in the order of the line.
 */
#include "playtest/pilot/route/Words.h"

#include <iomanip>
#include <sstream>

#include "engine/core/Text.h"
#include "playtest/Playtest.h"

Words::Words(std::string_view line, RouteRoom room) : room(std::move(room)) {
    std::istringstream stream{std::string(line)};
    // Quotes hold a name with spaces together: push "big box" 40 gives three words.
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
}

bool Words::HasNumber() const {
    return !IsEmpty() && ParseFloat(words.front());
}

bool Words::Skip(std::string_view word) {
    if (IsEmpty() || words.front() != word) return false;
    words.pop_front();
    return true;
}

std::string Words::Word() {
    if (IsEmpty()) throw PlaytestError("a word is missing");
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

float Words::Number() {
    // Checked before the word is taken, so ParseFloat below surely has a value.
    if (!HasNumber()) throw PlaytestError("expected a number");
    constexpr float LARGEST = 100'000;
    const float number = *ParseFloat(Word());
    if (std::abs(number) > LARGEST) throw PlaytestError("a number is out of range");
    return number;
}
