#pragma once

#include "engine/scene/Component.h"

/// One of the things that can be tapped in an answer level.
class SelectionHandler : public Component {
public:
    static void Describe(Schema<SelectionHandler>& schema);

    void OnTouchDown() override;

private:
    bool isCorrect = false;
};
