#include "app/Game.h"

#include "app/DataFolder.h"
#include "engine/audio/AudioDevice.h"
#include "platform/Version.h"

AppInfo Game::Info() {
    return {"com.example.tovalin", "Tovalin", AppVersion()};
}

Game::Game(const DataFolder& data, uint64_t seed, std::string_view firstScene)
    : analytics(data.Path(), mailbox), reminders(data.Path()), engine(seed) {
    World::Get().LoadScene(firstScene);
}

void Game::Tick() {
    if (isInBackground) return;
    if (ads.CurrentCard()) return ads.RunCard(Time::FRAME);
    SendNotices();
    mailbox.Deliver(Time::FRAME);
    engine.RunFrame();
    SendNotices();
}

void Game::SetFocus(bool value) {
    isWindowFocused = value;
    SendNotices();
}

void Game::SetInBackground(bool value) {
    isInBackground = value;
    SendNotices();
}

void Game::SendNotices() {
    const bool shouldPause = isInBackground || ads.CurrentCard();
    const bool shouldFocus = isWindowFocused && !shouldPause;
    Device& device = Device::Get();
    if (hasFocus && !shouldFocus) device.onFocus.Raise(hasFocus = false);
    if (isPaused != shouldPause) {
        if (AudioDevice::Exists()) AudioDevice::Get().SetSuspended(shouldPause);
        device.onPause.Raise(isPaused = shouldPause);
    }
    if (!hasFocus && shouldFocus) device.onFocus.Raise(hasFocus = true);
}
