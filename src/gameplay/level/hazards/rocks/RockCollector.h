#pragma once

#include "engine/scene/Component.h"

/// An area that switches off whatever enters it with the tag "Saw", which puts a rock back into its pool.
class RockCollector : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};
