/*
 * Captures the screen late in the frame, on a key press or a request flag, while the Controller is
 * in test mode.
 */
#include "services/screenshot.h"

#include <fmt/core.h>

#include "engine/content/Schema.h"
#include "engine/device/Device.h"
#include "engine/ui/input/Input.h"
#include "framework/flow/Controller.h"

namespace {

constexpr int SCALE = 2;

}  // namespace

void screenshot::Describe(Schema<screenshot>& schema) {
    schema.Field("TakeAShot", &screenshot::TakeAShot);
}

void screenshot::OnLateFrame() {
    if (!Controller::Instance || !Controller::Instance->isTest) return;
    // The exchange comes first so that a request is used up even when the key goes down in the
    // same frame.
    if (!std::exchange(TakeAShot, false) && !Input::WentDown(KeyCode::Space)) return;
    Device::Get().CaptureScreen(fmt::format("shot_{:.2f}.png", Time::Now()), SCALE);
}
