/*
 * Plays clips one after another and can fade each in over those before it. `Advance` moves the
 * playing entries on, raises the current clip's events, then begins the first waiting entry if it
 * is due; `Apply` blends what plays into a pose. Nothing waits while `playing` is empty, so
 * `BeginNextIfDue` only has to test `waiting`.
 */
#include "engine/animation/RigTrack.h"

#include "engine/animation/Pose.h"

namespace {

/// When clips are replaced faster than they fade in, older ones than this are cut off.
constexpr size_t MAX_MIXED = 4;

void ApplyEntry(const RigTrack::Entry& entry, Pose& pose) {
    if (entry.clip) pose.Apply(*entry.clip, PhaseAfter(entry.Laps(), entry.loops));
}

}  // namespace

void RigTrack::Set(const Entry& entry) {
    waiting.clear();
    const bool runsOn = entry.loops && Current() == entry.clip && playing.back().loops;
    if (!runsOn) Begin(entry);
}

void RigTrack::Queue(Entry entry) {
    if (playing.empty()) return Begin(entry);
    const Entry& before = waiting.empty() ? playing.back() : waiting.back();
    if (entry.delay <= 0 && before.clip) {
        // A looping clip of length 2 at time 5 has done 2.5 laps, so the next entry is due at 2 *
        // (2 + 1) = 6.
        entry.delay = before.clip->length * (before.loops ? std::floor(static_cast<float>(before.Laps())) + 1 : 1);
    }
    waiting.push_back(entry);
}

void RigTrack::Clear() {
    playing.clear();
    waiting.clear();
    ++changes;
}

void RigTrack::SetMix(float seconds) {
    if (playing.empty()) return;
    playing.back().mix = seconds;
    DropFaded();
}

void RigTrack::Begin(const Entry& entry) {
    if (playing.size() == MAX_MIXED) playing.erase(playing.begin());
    playing.push_back(entry);
    ++changes;
    DropFaded();
}

void RigTrack::Advance(float seconds, Event<std::string_view>& onEvent, Event<std::string_view>& onComplete) {
    if (playing.empty()) return;
    const double from = playing.back().Laps();
    for (Entry& entry : playing) entry.time += seconds;

    // A copy, because a handler may change `playing` and move or erase its entries.
    const Entry current = playing.back();
    if (current.clip) {
        const unsigned changesBefore = changes;
        const double to = current.Laps();
        current.clip->events.Pass(from, to, current.loops, [&](const std::string& event) {
            onEvent.Raise(event);
            return changes == changesBefore;
        });
        // A step from lap 1.9 to 2.1 completes lap 2. One that stops exactly at 2 raises nothing
        // yet; the step that leaves 2 does, so a lap is not reported twice.
        const double end = current.loops ? std::max(std::ceil(from), 1.0) : 1;
        if (changes == changesBefore && from <= end && end < to) onComplete.Raise(current.clip->name);
    }
    BeginNextIfDue();
    DropFaded();
}

void RigTrack::BeginNextIfDue() {
    if (waiting.empty() || playing.back().time <= waiting.front().delay) return;
    Begin(waiting.front());
    waiting.erase(waiting.begin());
}

void RigTrack::DropFaded() {
    if (playing.empty() || playing.back().time < playing.back().mix) return;
    playing.erase(playing.begin(), playing.end() - 1);
    if (!playing.back().clip && waiting.empty()) playing.clear();
}

void RigTrack::Apply(Pose& pose) const {
    if (playing.empty()) return;
    if (playing.size() == 1) return ApplyEntry(playing.front(), pose);

    static Pose below;
    static Pose incoming;
    below = pose;
    ApplyEntry(playing.front(), pose);
    for (const Entry& entry : std::span(playing).subspan(1)) {
        // Each entry is applied to the pose from below the track, not to the blend so far, so one
        // without a clip fades back to that pose. At time 0.05 of a 0.2 mix the weight is 0.25.
        incoming = below;
        ApplyEntry(entry, incoming);
        pose.MixTowards(incoming, entry.time < entry.mix ? static_cast<float>(entry.time) / entry.mix : 1);
    }
}
