#pragma once

#include <string>

class RandomStream;

/// A slip of the hand in a YAML, XML or JSON text: a stretch of it, and what stands there instead.
struct Mutation {
    static Mutation Of(const std::string& text, RandomStream& dice);

    std::string AppliedTo(std::string text) const { return text.replace(start, length, replacement); }
    /// The line, and what has become of it.
    std::string Describe(const std::string& text) const;

    size_t start = 0;
    size_t length = 0;
    std::string replacement;
};
