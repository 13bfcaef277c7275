/*
 * Parses written keys into keyframes and works out the value between them. The constructor parses
 * the keys, then FindSlopes gives the inner ones a slope, so that smooth stretches can flow into
 * each other; At finds the two keys around a phase and blends their four parts. Keys must come in
 * rising order and there must be at least one, as WrittenChannel::Keys ensures by default.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/content/Reader.h"
#include "engine/core/Text.h"

namespace {

// In the order of Curve::Ease, since Parse casts the index.
constexpr std::array EASE_NAMES{"smooth", "linear", "in", "out", "back", "step"};
constexpr size_t PARTS = 4;

float Eased(Curve::Ease ease, float t) {
    constexpr float OVERSHOOT = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Curve::Ease::Smooth: return t * t * (3 - 2 * t);
        case Curve::Ease::Linear: return t;
        case Curve::Ease::In: return t * t;
        case Curve::Ease::Out: return 1 - left * left;
        // Goes past the target before it settles: t = 0.5 gives 1 + 0.25 * (0.85 - 0.5) = 1.0875.
        case Curve::Ease::Back: return 1 + left * left * (OVERSHOOT * t - left);
        case Curve::Ease::Step: break;
    }
    return 0;
}

/// A slope between two stretches that never carries the curve beyond its keys.
float SlopeBetween(float before, float after) {
    // Slopes of 1 and 3 give 1.5. Where the direction turns or one side is flat the slope is 0,
    // which also keeps a sum of 0 from being divided by.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Sample Lerp(const Sample& from, const Sample& to, float t) {
    Sample result;
    for (size_t i = 0; i < PARTS; ++i) result.parts[i] = Lerp(from.parts[i], to.parts[i], t);
    return result;
}

Curve::Curve(std::span<const WrittenKey> written, Type type) {
    for (const WrittenKey& key : written) keys.push_back(Parse(key, type));
    FindSlopes();
}

Curve::Keyframe Curve::Parse(const WrittenKey& written, Type type) {
    std::vector<std::string_view> words = Split(written.value->Text(), ' ');
    std::erase(words, "");
    Keyframe key{written.phase, {}, Ease::Smooth, {}};
    if (const auto ease = words.empty() ? EASE_NAMES.end() : std::ranges::find(EASE_NAMES, words.back());
        ease != EASE_NAMES.end()) {
        key.ease = static_cast<Ease>(ease - EASE_NAMES.begin());
        words.pop_back();
    }

    if (type == Type::Scale && words.size() == 1) words.push_back(words.front());
    const bool isPair = type == Type::Vector || type == Type::Scale;
    if (words.size() != (isPair ? 2 : 1)) {
        written.value->Fail("\"" + written.value->text + (isPair ? "\" is not two values" : "\" is not one value") +
                            " and an optional easing");
    }
    for (size_t i = 0; i < words.size(); ++i) {
        const Value word = Value::OfText(std::string(words[i]), written.value->where);
        if (type == Type::Color) {
            key.value = Sample::Of(Reader{word}.As<Color>());
        } else {
            key.value.parts[i] = Reader{word}.As<float>();
        }
    }
    return key;
}

void Curve::FindSlopes() {
    if (keys.size() < 3) return;
    const size_t last = keys.size() - 1;
    for (size_t part = 0; part < PARTS; ++part) {
        const auto stretch = [&](size_t i) {
            return (keys[i + 1].value.parts[part] - keys[i].value.parts[part]) / (keys[i + 1].phase - keys[i].phase);
        };
        for (size_t i = 1; i < last; ++i) keys[i].slope.parts[part] = SlopeBetween(stretch(i - 1), stretch(i));
        // A curve that ends where it began gets one slope for both ends, so that it runs on
        // smoothly when looped.
        if (keys.front().value == keys.back().value) {
            keys.front().slope.parts[part] = keys.back().slope.parts[part] =
                SlopeBetween(stretch(last - 1), stretch(0));
        }
    }
}

Sample Curve::At(float phase) const {
    const auto to = std::ranges::upper_bound(keys, phase, {}, &Keyframe::phase);
    if (to == keys.begin()) return to->value;
    const Keyframe& from = *(to - 1);
    if (to == keys.end()) return from.value;

    const float span = to->phase - from.phase;
    const float t = (phase - from.phase) / span;
    // The easing belongs to the key being approached, not the one left behind.
    const float progress = Eased(to->ease, t);
    // Zero at both ends of the stretch, so slopes bend the path but the keys are still met
    // exactly.
    const float bend = to->ease == Ease::Smooth ? span * t * (1 - t) : 0;
    Sample result;
    for (size_t i = 0; i < PARTS; ++i) {
        result.parts[i] = from.value.parts[i] + (to->value.parts[i] - from.value.parts[i]) * progress +
                          bend * (from.slope.parts[i] * (1 - t) - to->slope.parts[i] * t);
    }
    return result;
}
