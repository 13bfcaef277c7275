#pragma once

#include "engine/scene/Component.h"
#include "gameplay/level/switches/ColorType.h"
#include "gameplay/level/switches/IOnTriggered.h"

/// What the senders of its colour drive. Any number of them can hold it, and it is let go with the last.
class TriggerableObject : public Component, public IOnTriggered {
public:
    using List = std::vector<Ref<TriggerableObject>>;

    static void Describe(Schema<TriggerableObject>& schema);

    /// All of one colour below the sender's parent.
    static List WiredTo(const Node& sender, ColorType color);
    /// Activates or releases them all.
    static void Hold(const List& targets, Node& sender, bool isHeld);

    void OnActivated(Node& obj) override;
    void OnReleased(Node& obj) override;
    bool IsActive() const override { return true; }
    bool IsFan() const override { return true; }

    /// The place of a sender among those that hold it, or -1.
    int Find(const Node& obj) const;
    bool IsTriggered() const { return !triggerObjs.empty(); }

    ColorType type = ColorType::Red;

private:
    /// What it does when a further sender takes hold, or the last one has let go. It replaces any running routine.
    virtual Routine DoTrigger(bool isHeld) = 0;

    std::vector<Ref<Node>> triggerObjs;
};
