/*
 * Keeps the list of senders that hold an object and decides from it when the DoTrigger routine
 * runs. Senders collect their targets through WiredTo and drive them through Hold.
 */
#include "gameplay/level/switches/TriggerableObject.h"

#include "engine/content/Schema.h"

void TriggerableObject::Describe(Schema<TriggerableObject>& schema) {
    schema.Field("type", &TriggerableObject::type);
}

TriggerableObject::List TriggerableObject::WiredTo(const Node& sender, ColorType color) {
    List targets = sender.Parent()->GetAllInChildren<TriggerableObject>();
    std::erase_if(targets, [color](const TriggerableObject* target) { return target->type != color; });
    return targets;
}

void TriggerableObject::Hold(const List& targets, Node& sender, bool isHeld) {
    for (TriggerableObject* target : targets) {
        if (target) isHeld ? target->OnActivated(sender) : target->OnReleased(sender);
    }
}

void TriggerableObject::OnActivated(Node& obj) {
    // A sender counts once however often it activates, so a single release is enough to undo it.
    if (Find(obj) >= 0) return;
    triggerObjs.emplace_back(&obj);
    StopAllRoutines();
    Start(DoTrigger(true));
}

void TriggerableObject::OnReleased(Node& obj) {
    // With two holders, the first release only shortens the list; the second empties it and starts
    // DoTrigger(false). A release by a sender that holds nothing is ignored.
    if (std::erase(triggerObjs, &obj) == 0 || IsTriggered()) return;
    StopAllRoutines();
    Start(DoTrigger(false));
}

int TriggerableObject::Find(const Node& obj) const {
    const auto found = std::ranges::find(triggerObjs, &obj, &Ref<Node>::Get);
    return found == triggerObjs.end() ? -1 : static_cast<int>(found - triggerObjs.begin());
}
