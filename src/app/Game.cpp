/*
 * Advances the game tick by tick and tells it when it is paused or loses the focus. The window's
 * two states are merely stored as they come in; SendNotices combines them with the ad on show,
 * compares the outcome with what the game was last told, and raises notices for the difference
 * alone. An ad therefore pauses the game just as the background does.
 */
#include "app/Game.h"

#include "app/DataFolder.h"
#include "engine/audio/AudioDevice.h"
#include "platform/Version.h"
#include "platform/drawing/Screenshot.h"

AppInfo Game::Info() {
    return {"com.example.tovalin", "Tovalin", AppVersion()};
}

Game::Game(const DataFolder& data, uint64_t seed, std::string_view firstScene)
    : dataFolder(data.Path()), analytics(dataFolder, mailbox), reminders(dataFolder), engine(seed) {
    captures =
        Device::Get().onCapture.Subscribe([this](const std::string& file, int scale) { SaveScreen(file, scale); });
    World::Get().LoadScene(firstScene);
}

void Game::Tick() {
    if (isInBackground) return;
    if (ads.CurrentCard()) {
        adOverlay.RunCard();
    } else {
        SendNotices();
        mailbox.Deliver(Time::FRAME);
        engine.RunFrame();
    }
    adOverlay.Refresh();
    // Asked again after the frame, since an ad may have opened or closed during it.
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
    // Focus is lost before a pause and regained after it, so the game is not given the focus while
    // paused.
    if (hasFocus && !shouldFocus) device.onFocus.Raise(hasFocus = false);
    if (isPaused != shouldPause) {
        isPaused = shouldPause;
        Input::Get().Cancel();
        if (AudioDevice::Exists()) AudioDevice::Get().SetSuspended(isPaused);
        device.onPause.Raise(isPaused);
    }
    if (!hasFocus && shouldFocus) device.onFocus.Raise(hasFocus = true);
}

void Game::SaveScreen(const std::string& file, int scale) const {
    try {
        const std::filesystem::path path = dataFolder / file;
        std::filesystem::create_directories(path.parent_path());
        SavePng(TakeScreenshot(scale), path);
    } catch (const std::exception& error) {
        Log::Fault("{}", error.what());
    }
}
