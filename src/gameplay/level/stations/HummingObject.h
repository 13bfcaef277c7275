#pragma once

#include "gameplay/hero/InteractObject.h"

class AudioSource;

/// A thing to use that has a looping sound of its own, which follows the player's sound switch.
class HummingObject : public InteractObject {
public:
    static void Describe(Schema<HummingObject>& schema);

    void OnSoundChanged(bool state);

protected:
    void StartHumming();

private:
    Ref<AudioSource> audio;
};
