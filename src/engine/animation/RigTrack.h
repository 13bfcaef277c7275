#pragma once

#include <vector>

#include "engine/animation/RigData.h"
#include "engine/core/Event.h"

struct Pose;

/// One layer of a rig's animation: the clip that plays, those it is fading in over, and those that wait.
class RigTrack {
public:
    struct Entry {
        /// Null lets the tracks below show through.
        const RigData::Clip* clip = nullptr;
        bool loops = false;
        /// How long it takes to fade in.
        float mix = 0;
        /// How long after the start of the entry before it a queued one starts. 0 waits for the end of that one's lap.
        float delay = 0;
        double time = 0;

        double Laps() const { return clip ? time / clip->length : 1; }
    };

    /// Drops the queue. A loop that is already playing runs on.
    void Set(const Entry& entry);
    void Queue(Entry entry);
    void Clear();
    void SetMix(float seconds);

    /// Null when no clip plays.
    const RigData::Clip* Current() const { return playing.empty() ? nullptr : playing.back().clip; }

    /// The handlers may change the track; the clip they replace raises nothing more.
    void Advance(float seconds, Event<std::string_view>& onEvent, Event<std::string_view>& onComplete);
    void Apply(Pose& pose) const;

private:
    void Begin(const Entry& entry);
    void BeginNextIfDue();
    void DropFaded();

    /// The current entry is the last.
    std::vector<Entry> playing;
    std::vector<Entry> waiting;
    /// Counts the changes of the current entry.
    unsigned changes = 0;
};
