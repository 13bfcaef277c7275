#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/content/Value.h"
#include "engine/core/Math.h"

/// A key as it is written. A phase is a time as a fraction of the clip's length, so a clip can be stretched.
struct WrittenKey {
    float phase;
    const Value* value;
};

/// The value of any channel: a number, a vector or a colour.
struct Sample {
    std::array<float, 4> parts{};

    static Sample Of(float number) { return {{number}}; }
    static Sample Of(Vec2 vector) { return {{vector.x, vector.y}}; }
    static Sample Of(Color color) { return {{color.r, color.g, color.b, color.a}}; }

    float AsNumber() const { return parts[0]; }
    Vec2 AsVector() const { return {parts[0], parts[1]}; }
    Color AsColor() const { return {Clamp01(parts[0]), Clamp01(parts[1]), Clamp01(parts[2]), Clamp01(parts[3])}; }
    bool operator==(const Sample&) const = default;
};

Sample Lerp(const Sample& from, const Sample& to, float t);

/// A value that moves through eased keys in the course of a clip. docs/rigs.md describes the easings.
class Curve {
public:
    /// A `Scale` is a vector that may be written as one number.
    enum class Type { Number, Vector, Scale, Color };
    enum class Ease { Smooth, Linear, In, Out, Back, Step };

    /// Throws `ContentError`.
    Curve(std::span<const WrittenKey> written, Type type);

    Sample At(float phase) const;

private:
    struct Keyframe {
        float phase;
        Sample value;
        Ease ease;
        Sample slope;
    };

    static Keyframe Parse(const WrittenKey& written, Type type);
    void FindSlopes();

    std::vector<Keyframe> keys;
};

/// Things that happen, or come to hold, at points of a clip.
template <class T>
struct Cues {
    struct Cue {
        float phase;
        T what;
    };

    /// The last one that `phase` has reached, or null.
    const T* At(float phase) const {
        const T* reached = nullptr;
        for (const Cue& cue : all) {
            if (cue.phase <= phase) reached = &cue.what;
        }
        return reached;
    }

    /// Calls `pass(what)` for those from `from` up to but without `to`, for as long as it returns true.
    /// Both count laps, so 2.5 is the middle of the third. Without `loops` there is only the first.
    template <class Visitor>
    void Pass(double from, double to, bool loops, const Visitor& pass) const {
        if (all.empty()) return;
        const int lastLap = loops ? static_cast<int>(to) : 0;
        for (int lap = loops ? std::max(static_cast<int>(from) - 1, 0) : 0; lap <= lastLap; ++lap) {
            for (const Cue& cue : all) {
                const double at = lap + static_cast<double>(cue.phase);
                if (at >= from && at < to && !pass(cue.what)) return;
            }
        }
    }

    std::vector<Cue> all;
};

/// Where in a clip one is after some laps of it.
inline float PhaseAfter(double laps, bool loops) {
    return static_cast<float>(loops ? laps - std::floor(laps) : std::min(laps, 1.0));
}
