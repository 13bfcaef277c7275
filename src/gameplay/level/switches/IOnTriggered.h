#pragma once

class Node;

/// What a lever, a pressure button, a trigger area or a beam receiver drives. `obj` is that sender.
class IOnTriggered {
public:
    virtual void OnActivated(Node& obj) = 0;
    virtual void OnReleased(Node& obj) = 0;
    /// Whether it is running, as a status screen shows it.
    virtual bool IsActive() const = 0;
    virtual bool IsFan() const = 0;

protected:
    ~IOnTriggered() = default;
};
