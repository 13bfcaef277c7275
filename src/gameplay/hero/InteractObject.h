#pragma once

#include "engine/scene/Component.h"
#include "gameplay/hero/IOnInteract.h"

class NoticeInteractObject;

/// Base of a level object that is used rather than touched. While a hero is in its trigger area it has the use button,
/// and shows its `notice` (an instance of the template `hero/prompt`) if it has one.
class InteractObject : public Component, public IOnInteract {
public:
    static void Describe(Schema<InteractObject>& schema);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// False for one that is used up, like an open chest.
    virtual bool CanUse() const { return true; }

protected:
    /// Takes the use button and shows the notice.
    virtual void Offer();
    /// Gives the button back and hides the notice.
    virtual void Withdraw();

    Ref<NoticeInteractObject> notice;
};
