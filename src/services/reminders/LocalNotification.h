#pragma once

#include <string>

#include "engine/device/DateTime.h"
#include "engine/scene/Component.h"

/// A hook for single notifications. It does nothing on this platform, where `LocalNotificationManager` sends them all.
class LocalNotification : public Component {
public:
    static inline Ref<LocalNotification> Instance;

    void CreateChannel() {}
    void SetNoti(const std::string& /*text*/, DateTime /*time*/) {}

private:
    void OnStart() override { Instance = this; }
};
