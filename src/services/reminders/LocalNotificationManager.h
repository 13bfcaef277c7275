#pragma once

#include <string>
#include <vector>

#include "engine/device/DateTime.h"
#include "engine/scene/Component.h"

/// Invites the player back: every trip to the background replaces the series of reminders.
class LocalNotificationManager : public Component {
public:
    static inline Ref<LocalNotificationManager> Instance;

    static void Describe(Schema<LocalNotificationManager>& schema);

    /// There is nothing to set up: reminders are scheduled when the app is paused.
    void Init() {}
    /// A reminder that is due at night is put off until the hour of ten.
    void Set(int id, TimeSpan delay, const std::string& title, const std::string& message, int type = 0);
    /// Cancels every reminder, whatever the id.
    void Cancel(int id);
    void CancelAll();

    /// A full-screen ad is showing or about to, so a pause does not mean that the player has left.
    bool isAd = false;

private:
    void OnCreate() override;
    void OnPause(bool paused);
    void InitChannel();

    std::vector<std::string> notiTexts;
    bool isInitChannel = false;
};
