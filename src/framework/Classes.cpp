/*
 * Tells a Registry which component classes the framework has, with one Add call for each and the
 * class as its template argument. The calls share nothing but the registry, and no result is read
 * back. What content may set or call on a class stands in that class's own Describe, as in
 * SoundManager and CameraShake. A new field therefore needs no change here, while a new component
 * needs its header above and a line below.
 */
#include "framework/Classes.h"

#include "engine/content/Registry.h"
#include "framework/audio/AudioSourceSmall.h"
#include "framework/audio/SoundManager.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/FlyEffect.h"
#include "framework/effects/RewardEffect.h"
#include "framework/effects/flights/RewardTarget.h"
#include "framework/effects/lightning/ChainLightning.h"
#include "framework/effects/lightning/LightningEffect.h"
#include "framework/effects/particles/BulletImpactEffect.h"
#include "framework/effects/particles/ExplodeEffect.h"
#include "framework/effects/particles/FirePS.h"
#include "framework/effects/particles/SmokeEffect.h"
#include "framework/effects/particles/SmokeEffect2.h"
#include "framework/effects/text/CoinSparkEffect.h"
#include "framework/effects/text/DamagePopUpText.h"
#include "framework/effects/text/DamageTextEffect.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/flow/GameLoader.h"
#include "framework/flow/LevelManager.h"
#include "framework/flow/LevelMap.h"
#include "framework/flow/MenuController.h"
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

// Each class is named as a type and not as text, so one that is renamed or removed stops the build
// here instead of going unnoticed.
void RegisterFrameworkClasses(Registry& registry) {
    // Audio
    registry.Add<AudioSourceSmall>();
    // Being ready before the components that play sounds is asked for in its Describe, through
    // Schema::Order, and not by its place in this list.
    registry.Add<SoundManager>();

    // Camera
    registry.Add<CameraShake>();

    // Effects
    registry.Add<BulletImpactEffect>();
    // Effects from the subfolders, such as flights, lightning and particles, share one
    // alphabetical list.
    registry.Add<ChainLightning>();
    registry.Add<CoinSparkEffect>();
    registry.Add<DamagePopUpText>();
    registry.Add<DamageTextEffect>();
    registry.Add<EffectManager>();
    registry.Add<ExplodeEffect>();
    registry.Add<FirePS>();
    registry.Add<FlyEffect>();
    registry.Add<LightningEffect>();
    registry.Add<RewardEffect>();
    registry.Add<RewardTarget>();
    registry.Add<SmokeEffect>();
    registry.Add<SmokeEffect2>();

    // Flow
    registry.Add<Controller>();
    registry.Add<GameController>();
    registry.Add<GameLoader>();
    registry.Add<LevelManager>();
    registry.Add<LevelMap>();
    registry.Add<MenuController>();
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
