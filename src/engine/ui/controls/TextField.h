#pragma once

#include <string>

#include "engine/scene/Component.h"

class Label;

/// Collects the digits that are typed while it runs, and shows them with a blinking caret.
class TextField : public Component {
public:
    static void Describe(Schema<TextField>& schema);

    const std::string& Text() const { return text; }

private:
    void OnFrame() override;

    Ref<Label> label;
    int maxLength = 4;
    std::string text;
};
