/*
 * Edits a short string of digits from the frame's key presses, then redraws the label with or
 * without a caret.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "engine/ui/input/Input.h"

void TextField::Describe(Schema<TextField>& schema) {
    schema.Order(ENGINE_ORDER).Required("label", &TextField::label).Field("maxLength", &TextField::maxLength);
}

void TextField::OnFrame() {
    for (const InputEvent& event : Input::Events()) {
        if (event.kind != InputEvent::Kind::KeyDown) continue;
        if (event.key == KeyCode::Backspace && !text.empty()) text.pop_back();
        // The digits stand last in `KeyCode`, so the comparison with `Digit0` picks them out and
        // letters add nothing.
        if (event.key >= KeyCode::Digit0 && std::ssize(text) < maxLength) text += NameOf(event.key);
    }
    const bool showsCaret = Time::Frame() % Time::FRAME_RATE < Time::FRAME_RATE / 2;
    label->SetText(showsCaret ? text + '|' : text);
}
