#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Marks a level in which checkpoints count. Its children are safe places.
class SafePointManager : public Component {
public:
    static inline Ref<SafePointManager> Instance;

    /// Of two that are equally near, the earlier. Without any safe place, `pos` itself.
    Vec2 FindNearest(Vec2 pos) const;

private:
    void OnCreate() override;
    void OnDisable() override;

    std::vector<Vec2> points;
};
