#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"

/// One line of a clip, like `arm.turn: [0, 90, 0]`.
struct WrittenChannel {
    /// What stands before the last dot of the key, if it has one, and what stands after it.
    std::string_view Target() const;
    std::string_view Property() const;
    /// In rising order, and at least one unless `mayBeEmpty`. Throws `ContentError`.
    std::vector<WrittenKey> Keys(bool mayBeEmpty = false) const;

    /// The keys as cues, each made by `read(const Value&)`.
    template <class T, class ReadValue>
    Cues<T> AsCues(const ReadValue& read) const {
        Cues<T> cues;
        for (const WrittenKey& key : Keys(true)) cues.all.push_back({key.phase, read(*key.value)});
        return cues;
    }

    const Value* entry;
    /// Of the clip that it is written in.
    float length;
};

/// A clip together with all that it takes from the clips it extends.
struct WrittenClip {
    std::string_view name;
    float length = 1;
    std::vector<WrittenChannel> channels;
};

/// The clips of a rig or an animator as they are written, in one file or in several that build on each other.
/// It points into the values that it is given.
class ClipBook {
public:
    /// Adds a map of clips over those that are there.
    void Add(const Value& clips);

    /// In the order of their first mention. Throws `ContentError`.
    std::vector<WrittenClip> Resolve() const;

private:
    struct Page {
        std::string_view name;
        /// Each replaces or extends the one before it.
        std::vector<const Value*> versions;
    };

    WrittenClip Resolve(const Page& page, size_t version, int depth) const;
    WrittenClip ResolveBase(const Value& name, const Page& heir, size_t heirVersion, int depth) const;

    std::vector<Page> pages;
};
