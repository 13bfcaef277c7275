#pragma once

#include <string>
#include <vector>

#include "engine/animation/NodeProperty.h"
#include "engine/content/Bindings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
struct WrittenChannel;
struct WrittenClip;

/// Plays clips over its node and those around it, one at a time. docs/animators.md has the format.
///
/// It starts afresh whenever it is switched on, and drops triggers and flags while it is off.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    /// Plays the clip with that `trigger`, unless it is under way already. An unknown trigger is logged as a fault.
    void SetTrigger(const std::string& trigger);
    /// Plays the clip with that `flag` for as long as the flag is set.
    void SetBool(const std::string& flag, bool value);
    /// As if it had just been switched on.
    void Restart();

    /// Empty when none plays or holds its last pose.
    std::string_view CurrentClip() const { return current ? std::string_view(current->name) : ""; }

    float speed = 1;
    /// Whether it goes on while time is stopped.
    bool realTime = false;

private:
    struct Clip {
        struct Channel {
            /// Among the animator's `properties`.
            size_t property;
            Curve curve;
        };

        template <class Target, class T>
        struct Switch {
            Ref<Target> target;
            Cues<T> values;
        };

        std::string name;
        float length = 1;
        bool loops = false;
        float mix = 0;
        std::vector<std::string> triggers;
        std::string flag;
        const Clip* next = nullptr;
        std::vector<Channel> channels;
        std::vector<Switch<Node, bool>> activities;
        std::vector<Switch<SpriteRenderer, Sprite>> sprites;
        Cues<Bindings> events;
    };

    /// Content that is only read once all that it may refer to is there.
    struct Unread {
        const Value* value = nullptr;
    };
    friend void Read(const Reader& reader, Unread& result);

    void OnLoad() override;
    void OnEnable() override { Restart(); }
    void OnFrame() override;

    void ReadClip(const WrittenClip& written, Clip& clip);
    bool ReadSetting(const Value& entry, Clip& clip) const;
    void ReadChannel(const WrittenChannel& channel, Clip& clip);
    size_t PropertyIndex(Node& target, NodeProperty::Kind kind);
    const Clip* TriggeredBy(std::string_view trigger) const;

    /// Null puts everything at rest.
    void Begin(const Clip* clip, float mix);
    void Apply();

    /// The name of a file in `animators/`.
    Unread from;
    Unread ownClips;

    std::vector<Clip> clips;
    std::vector<NodeProperty> properties;
    const Clip* current = nullptr;
    double time = 0;
    float fadeTime = 0;
    bool isOver = true;
    /// Counts the clips begun, so that it is noticed when an event begins another.
    unsigned changes = 0;
};
