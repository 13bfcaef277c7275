#include "framework/flow/GameLoader.h"

#include "engine/content/Schema.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/panels/Panel.h"

namespace {

constexpr float DOT_INTERVAL = 0.15f;
constexpr float SPIN_TIME = 1.3f;
constexpr float READY_TIME = 0.5f;
constexpr float READY_EASING = 0.2f;
/// Degrees a frame, clockwise.
constexpr float SLOW_SPIN = -2;
constexpr float FAST_SPIN = -20;

}  // namespace

void GameLoader::Describe(Schema<GameLoader>& schema) {
    schema.Required("text", &GameLoader::text)
        .Required("loadingBar", &GameLoader::loadingBar)
        .Required("loading", &GameLoader::loading)
        .Required("messagePanel", &GameLoader::messagePanel)
        .Operation("LoadScene", &GameLoader::LoadScene);
}

void GameLoader::OnStart() {
    LoadScene();
    c = Start(DoDots());
    messagePanel->Init();
}

Routine GameLoader::DoLoad() {
    co_await Seconds(0.1f);
    World::Get().PrepareScene("main");
    for (float left = SPIN_TIME; left > 0; left -= Time::Delta()) {
        loading->Rotate(SLOW_SPIN);
        co_await NextFrame();
    }

    Stop(c);
    text->SetText("Ready!!!");
    for (float left = READY_TIME; left > 0; left -= Time::Delta()) {
        loading->opacity = Lerp(loading->opacity, 0, READY_EASING);
        loading->Rotate(FAST_SPIN);
        loadingBar->fill = Lerp(loadingBar->fill, 1, READY_EASING);
        co_await NextFrame();
    }
    World::Get().ActivatePreparedScene();
}

Routine GameLoader::DoDots() {
    const std::string stem = text->Text();
    while (IsEnabled()) {
        for (const size_t dots : {0, 1, 2, 3, 2, 1}) {
            text->SetText(stem + std::string(dots, '.'));
            co_await Seconds(DOT_INTERVAL);
        }
    }
}
