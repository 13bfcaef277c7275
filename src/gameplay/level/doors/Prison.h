#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "gameplay/level/doors/Key.h"

class Rig;

/// Holds a hostage behind bars. The last key frees it, which wins the level and offers the hostage's skin.
class Prison : public Component {
public:
    static void Describe(Schema<Prison>& schema);

    /// Flies the key of that id from the HUD into its lock. A key too many is refused.
    void OnKey(int index);
    // The first or the second hero's key has arrived.
    void ActiveKey() { TurnLock(temp[0]); }
    void ActiveKey2() { TurnLock(temp[1]); }
    void OnActivated();
    void Unlock() { OnActivated(); }

    /// The keys that are still missing.
    int requireKey = 2;
    /// It has been opened.
    bool isTriggered = false;

private:
    void OnLoad() override;
    void OnCreate() override;

    std::string HostageSkin() const { return std::to_string(skinID) + "_2"; }
    void TurnLock(int lock);
    Routine DoOpen();

    std::vector<Ref<Rig>> hostages;
    Ref<Node> doorTransform;
    /// The pictures of the keys in their locks, by id.
    std::array<Ref<Node>, Key::ID_COUNT> keys;
    AudioClip openSFX;
    AudioClip joySFX;
    AudioClip keySFX;
    AudioClip flySFX;
    AudioClip unlockSFX;
    int skinID = 0;
    /// The lock that each delivered key went to.
    std::array<int, Key::ID_COUNT> temp{};
};
