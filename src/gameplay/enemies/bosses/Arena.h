#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Animator;

/// The hall of a boss fight, with its node on the middle of the floor. For the length of the fight its gates are shut
/// and the camera stays on it, framing its floor whatever height the hero reaches.
class Arena : public Component {
public:
    static void Describe(Schema<Arena>& schema);

    /// Shuts the hero in, and brings the boss into play.
    void Close();
    /// Lifts the gates, and brings out the chest that holds the key.
    void Open();

    bool IsClosed() const { return isClosed; }

private:
    void MoveGates(const std::string& trigger) const;

    Ref<Node> boss;
    /// With the triggers "Close" and "Open".
    std::vector<Ref<Animator>> gates;
    /// Switched off until the boss is beaten.
    Ref<Node> chest;
    /// How far to each side the camera may look during the fight.
    float viewReach = 10;

    /// The camera's limits in the rest of the level.
    float levelLeft = 0;
    float levelRight = 0;
    bool isClosed = false;
};
