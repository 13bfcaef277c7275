#pragma once

/// What the use button acts on. `InteractObject` is the usual way to be one.
class IOnInteract {
public:
    virtual void OnUse() = 0;

protected:
    virtual ~IOnInteract() = default;
};
