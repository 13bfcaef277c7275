#pragma once

#include "engine/scene/Component.h"

/// Something that takes the taps on it while it runs. Of several, the one that is last in the tree takes them.
class Control : public Component {
public:
    static void Describe(Schema<Control>& schema);

    /// Whether it lies under a point of the world: by default, where its box does and no scroll view cuts it off.
    virtual bool Covers(Vec2 point) const;

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;
};
