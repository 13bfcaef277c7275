#pragma once

#include "engine/scene/Component.h"

/// Base of the pickups that cost a rewarded ad, of which each kind has one that is free, once in an install.
class AdPickup : public Component {
public:
    static void Describe(Schema<AdPickup>& schema);

    /// Takes it if `res`, the answer to the offer.
    void OnCollect(bool res);

protected:
    struct Kind {
        /// The saved flag that the free one was taken.
        const char* freeKey;
        /// Its part of the names of analytics events.
        const char* eventName;
        bool isMagnet;
    };

    explicit AdPickup(Kind kind) : kind(kind) {}

private:
    /// Gives the player what the pickup stands for.
    virtual void Grant() = 0;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnAdEarned();

    const Kind kind;
    bool isFree = false;
};
