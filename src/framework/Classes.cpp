#include "framework/Classes.h"

#include "engine/content/Registry.h"
#include "framework/audio/AudioSourceSmall.h"
#include "framework/audio/SoundManager.h"
#include "framework/camera/CameraShake.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/flow/GameLoader.h"
#include "framework/flow/LevelManager.h"
#include "framework/flow/LevelMap.h"
#include "framework/flow/TapLevelMap.h"
#include "framework/panels/BackButtonController.h"
#include "framework/panels/Panel.h"
#include "framework/panels/PanelManager.h"
#include "framework/panels/Reservation2.h"
#include "framework/panels/SafeAreaHandler.h"
#include "framework/pool/Spawner.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/HeartManager.h"
#include "framework/progress/UpgradeManager.h"
#include "framework/scenery/BackGroundManager.h"
#include "framework/scenery/Deactivehandler.h"
#include "framework/scenery/Fader.h"
#include "framework/scenery/ScrollTexture.h"

void RegisterFrameworkClasses(Registry& registry) {
    // Audio
    registry.Add<AudioSourceSmall>();
    registry.Add<SoundManager>();

    // Camera
    registry.Add<CameraShake>();

    // Flow
    registry.Add<Controller>();
    registry.Add<GameController>();
    registry.Add<GameLoader>();
    registry.Add<LevelManager>();
    registry.Add<LevelMap>();
    registry.Add<TapLevelMap>();

    // Panels
    registry.Add<BackButtonController>();
    registry.Add<Panel>();
    registry.Add<PanelManager>();
    registry.Add<Reservation2>();
    registry.Add<SafeAreaHandler>();

    // Pool
    registry.Add<Spawner>();

    // Progress
    registry.Add<CoinManager>();
    registry.Add<HeartManager>();
    registry.Add<UpgradeManager>();

    // Scenery
    registry.Add<BackGroundManager>();
    registry.Add<Deactivehandler>();
    registry.Add<Fader>();
    registry.Add<ScrollTexture>();
}
