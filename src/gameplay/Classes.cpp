#include "gameplay/Classes.h"

#include "engine/content/Registry.h"
#include "gameplay/hero/CheckPoint.h"
#include "gameplay/hero/GrabPos.h"
#include "gameplay/hero/NoticeInteractObject.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "gameplay/hero/SafePointManager.h"
#include "gameplay/hero/VisibleCheck.h"
#include "gameplay/level/doors/Door.h"
#include "gameplay/level/doors/Key.h"
#include "gameplay/level/doors/Prison.h"
#include "gameplay/level/pickups/Coin.h"
#include "gameplay/level/pickups/GiftBox.h"
#include "gameplay/level/pickups/Heart.h"
#include "gameplay/level/pickups/Magnet.h"
#include "gameplay/level/pickups/SpawnPoint.h"
#include "gameplay/level/pickups/SuplyBox.h"
#include "gameplay/level/switches/ColorMark.h"
#include "gameplay/level/switches/Trigger.h"
#include "gameplay/level/terrain/ChapterLook.h"
#include "gameplay/level/terrain/FinishMark.h"
#include "gameplay/level/terrain/Grass.h"
#include "gameplay/level/terrain/Ground.h"
#include "gameplay/level/terrain/HiddenLayer.h"
#include "gameplay/level/terrain/WayPoint.h"

void RegisterGameplayClasses(Registry& registry) {
    // The hero
    registry.Add<CheckPoint>();
    registry.Add<GrabPos>();
    registry.Add<NoticeInteractObject>();
    registry.Add<OnScreenKeyHandler>();
    registry.Add<PlayerController>();
    registry.Add<PlayerManager>();
    registry.Add<SafePointManager>();
    registry.Add<VisibleCheck>();

    // Doors
    registry.Add<Door>();
    registry.Add<Key>();
    registry.Add<Prison>();

    // Pickups
    registry.Add<Coin>();
    registry.Add<GiftBox>();
    registry.Add<Heart>();
    registry.Add<Magnet>();
    registry.Add<SpawnPoint>();
    registry.Add<SuplyBox>();

    // Terrain
    registry.Add<ChapterLook>();
    registry.Add<FinishMark>();
    registry.Add<Grass>();
    registry.Add<Ground>();
    registry.Add<HiddenLayer>();
    registry.Add<WayPoint>();

    // Switches
    registry.Add<ColorMark>();
    registry.Add<Trigger>();
}
