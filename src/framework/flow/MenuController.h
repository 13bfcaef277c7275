#pragma once

#include "engine/scene/Component.h"

class Home;

/// Holds the home screen, which rests switched off and so cannot announce itself.
class MenuController : public Component {
public:
    static inline Ref<MenuController> Instance;

    static void Describe(Schema<MenuController>& schema);

    /// Refreshes the home screen and shows it.
    void SetUp();

    Ref<Home> home;

private:
    void OnStart() override;
};
