#pragma once

#include "engine/scene/Component.h"

class PlayerController;
class Zipline;

/// The grip of a zipline's handle.
class ZiplineHook : public Component {
public:
    static void Describe(Schema<ZiplineHook>& schema);

    /// A hero has taken hold: the ride begins.
    void ActiveZipline(PlayerController& hero);

private:
    Ref<Zipline> main;
};
