/*
 * Hands the gameplay classes to the registry, one Add call per class with the type as its template
 * argument. The function runs straight through without a condition, so each call passes on the
 * same full set, and it keeps no state of its own. The includes are sorted by folder while the
 * calls are grouped by theme, so the two lists do not run in step. A new class needs its
 * declaration included above and a line in the fitting group.
 */
#include "gameplay/Classes.h"

#include "engine/content/Registry.h"
#include "gameplay/enemies/EnemyHealthBar.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/enemies/attackers/Monster10_Bomber.h"
#include "gameplay/enemies/attackers/Monster11_Spike.h"
#include "gameplay/enemies/attackers/Monster13_Fire.h"
#include "gameplay/enemies/attackers/Monster22_Arrow.h"
#include "gameplay/enemies/attackers/Monster9_Sword.h"
#include "gameplay/enemies/bosses/Arena.h"
#include "gameplay/enemies/bosses/BossHealthBar.h"
#include "gameplay/enemies/bosses/WarningSign.h"
#include "gameplay/enemies/bosses/dragons/Boss3.h"
#include "gameplay/enemies/bosses/dragons/Boss3Ver2.h"
#include "gameplay/enemies/bosses/dragons/FireGround.h"
#include "gameplay/enemies/bosses/dragons/LavaGround.h"
#include "gameplay/enemies/bosses/jumpers/AcidBall.h"
#include "gameplay/enemies/bosses/jumpers/Axe.h"
#include "gameplay/enemies/bosses/jumpers/Boss1.h"
#include "gameplay/enemies/bosses/jumpers/Boss2.h"
#include "gameplay/enemies/bosses/summoners/Boss4.h"
#include "gameplay/enemies/bosses/summoners/Boss5.h"
#include "gameplay/enemies/bosses/summoners/SpiderWebBall.h"
#include "gameplay/enemies/flyers/Monster15_VangBay.h"
#include "gameplay/enemies/flyers/Monster4.h"
#include "gameplay/enemies/flyers/Monster5.h"
#include "gameplay/enemies/lurkers/Monster11_Fish.h"
#include "gameplay/enemies/lurkers/Monster18_Fish.h"
#include "gameplay/enemies/lurkers/Monster2.h"
#include "gameplay/enemies/lurkers/Spider.h"
#include "gameplay/enemies/projectiles/Bomb.h"
#include "gameplay/enemies/projectiles/Fireball.h"
#include "gameplay/enemies/projectiles/Spike.h"
#include "gameplay/enemies/walkers/Monster1.h"
#include "gameplay/enemies/walkers/Monster16_Vang.h"
#include "gameplay/enemies/walkers/Monster20_SmallBug.h"
#include "gameplay/enemies/walkers/Monster21_SmallBugEgg.h"
#include "gameplay/enemies/walkers/Monster23_Khien.h"
#include "gameplay/enemies/walkers/Monster6_Frog.h"
#include "gameplay/hero/CheckPoint.h"
#include "gameplay/hero/GrabPos.h"
#include "gameplay/hero/NoticeInteractObject.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "gameplay/hero/SafePointManager.h"
#include "gameplay/hero/VisibleCheck.h"
#include "gameplay/level/beams/Crystal.h"
#include "gameplay/level/beams/CrystalReceiver.h"
#include "gameplay/level/beams/FrostLaser.h"
#include "gameplay/level/beams/MirrorControlBar.h"
#include "gameplay/level/beams/RotateMirror.h"
#include "gameplay/level/beams/Water.h"
#include "gameplay/level/doors/Door.h"
#include "gameplay/level/doors/Key.h"
#include "gameplay/level/doors/Prison.h"
#include "gameplay/level/hazards/Arrow.h"
#include "gameplay/level/hazards/ArrowTrap.h"
#include "gameplay/level/hazards/CeilingSpikeTrap.h"
#include "gameplay/level/hazards/ElectricBall.h"
#include "gameplay/level/hazards/ElectricTrapBall.h"
#include "gameplay/level/hazards/FireSmallSpin.h"
#include "gameplay/level/hazards/FireSpin.h"
#include "gameplay/level/hazards/FlameThrower.h"
#include "gameplay/level/hazards/Saw.h"
#include "gameplay/level/hazards/SpikeRock.h"
#include "gameplay/level/hazards/SpikeSingle.h"
#include "gameplay/level/hazards/SpikeTrap.h"
#include "gameplay/level/hazards/rocks/RockCollector.h"
#include "gameplay/level/hazards/rocks/RockCube.h"
#include "gameplay/level/hazards/rocks/RockPiece.h"
#include "gameplay/level/hazards/rocks/RockSpawner.h"
#include "gameplay/level/pickups/Coin.h"
#include "gameplay/level/pickups/GiftBox.h"
#include "gameplay/level/pickups/Heart.h"
#include "gameplay/level/pickups/Magnet.h"
#include "gameplay/level/pickups/SpawnPoint.h"
#include "gameplay/level/pickups/SuplyBox.h"
#include "gameplay/level/platforms/AirFan.h"
#include "gameplay/level/platforms/BalancePlatform.h"
#include "gameplay/level/platforms/BreakablePlatform.h"
#include "gameplay/level/platforms/BreakableWall.h"
#include "gameplay/level/platforms/MoveablePlatform.h"
#include "gameplay/level/platforms/RailCart.h"
#include "gameplay/level/platforms/SpringPad.h"
#include "gameplay/level/stations/Sword.h"
#include "gameplay/level/stations/TreasureChest.h"
#include "gameplay/level/stations/UpgradeStation.h"
#include "gameplay/level/switches/ColorMark.h"
#include "gameplay/level/switches/Lever.h"
#include "gameplay/level/switches/LeverButton.h"
#include "gameplay/level/switches/SelectionHandler.h"
#include "gameplay/level/switches/Trigger.h"
#include "gameplay/level/switches/WorldButtons.h"
#include "gameplay/level/terrain/ChapterLook.h"
#include "gameplay/level/terrain/FinishMark.h"
#include "gameplay/level/terrain/Grass.h"
#include "gameplay/level/terrain/Ground.h"
#include "gameplay/level/terrain/HiddenLayer.h"
#include "gameplay/level/terrain/PathLook.h"
#include "gameplay/level/terrain/WayPoint.h"
#include "gameplay/level/travel/Rope.h"
#include "gameplay/level/travel/TeleportPortal.h"
#include "gameplay/level/travel/VisibleCheck2.h"
#include "gameplay/level/travel/Zipline.h"
#include "gameplay/level/travel/ZiplineHook.h"

// Only types are named here, with no name strings beside them. Renaming a class in its header
// therefore stops the matching line from compiling until it is changed too.
void RegisterGameplayClasses(Registry& registry) {
    // The hero
    registry.Add<CheckPoint>();
    registry.Add<GrabPos>();
    registry.Add<NoticeInteractObject>();
    registry.Add<OnScreenKeyHandler>();
    registry.Add<PlayerController>();
    registry.Add<PlayerManager>();
    registry.Add<SafePointManager>();
    // A different class from VisibleCheck2, which is registered with the ropes and portals.
    registry.Add<VisibleCheck>();

    // Monsters
    registry.Add<EnemyHealthBar>();
    // Registered in its own right, beside the numbered classes.
    registry.Add<Monster>();
    registry.Add<Monster1>();
    registry.Add<Monster2>();
    // The numbers order this group but have gaps: 3, 7, 8, 12, 14, 17 and 19 have no entry. Do not
    // count or index by them.
    registry.Add<Monster4>();
    registry.Add<Monster5>();
    registry.Add<Monster6_Frog>();
    registry.Add<Monster9_Sword>();
    registry.Add<Monster10_Bomber>();
    registry.Add<Monster11_Fish>();
    // Shares the number 11 with Monster11_Fish, though their headers sit in different folders,
    // attackers and lurkers. Only the full name tells the two apart.
    registry.Add<Monster11_Spike>();
    registry.Add<Monster13_Fire>();
    registry.Add<Monster15_VangBay>();
    registry.Add<Monster16_Vang>();
    registry.Add<Monster18_Fish>();
    registry.Add<Monster20_SmallBug>();
    registry.Add<Monster21_SmallBugEgg>();
    registry.Add<Monster22_Arrow>();
    registry.Add<Monster23_Khien>();
    // Carries no number, but its header lies with the lurkers, next to that of Monster2.
    registry.Add<Spider>();

    // Projectiles
    registry.Add<Bomb>();
    registry.Add<Fireball>();
    // This is the class from the projectiles folder. SpikeRock, SpikeSingle and SpikeTrap are
    // separate types among the hazards, and Monster11_Spike is one of the monsters.
    registry.Add<Spike>();
    // Bosses
    registry.Add<AcidBall>();
    // This group follows the bosses folder, not the names, so it also takes in what lies beside
    // the bosses: AcidBall and Axe come from jumpers, FireGround and LavaGround from dragons,
    // SpiderWebBall from summoners.
    registry.Add<Arena>();
    registry.Add<Axe>();
    registry.Add<Boss1>();
    registry.Add<Boss2>();
    registry.Add<Boss3>();
    // A class with its own header, not a replacement for Boss3: both are registered, and dropping
    // either line would take that one out of the set.
    registry.Add<Boss3Ver2>();
    registry.Add<Boss4>();
    registry.Add<Boss5>();
    // Separate from EnemyHealthBar, which is registered with the monsters.
    registry.Add<BossHealthBar>();
    registry.Add<FireGround>();
    registry.Add<LavaGround>();
    registry.Add<SpiderWebBall>();
    registry.Add<WarningSign>();

    // Doors
    registry.Add<Door>();
    registry.Add<Key>();
    registry.Add<Prison>();

    // Ropes, ziplines and portals
    registry.Add<Rope>();
    registry.Add<TeleportPortal>();
    // Its header is in the travel folder, which is why it stands here and not with VisibleCheck in
    // the hero group.
    registry.Add<VisibleCheck2>();
    registry.Add<Zipline>();
    registry.Add<ZiplineHook>();

    // Hazards
    registry.Add<Arrow>();
    // Arrow, ArrowTrap and Monster22_Arrow are three separate types, each with its own line.
    registry.Add<ArrowTrap>();
    registry.Add<CeilingSpikeTrap>();
    registry.Add<ElectricBall>();
    // Easily mistaken for ElectricBall in the line before; both are needed, as are FireSmallSpin
    // and FireSpin below.
    registry.Add<ElectricTrapBall>();
    registry.Add<FireSmallSpin>();
    registry.Add<FireSpin>();
    registry.Add<FlameThrower>();
    registry.Add<Saw>();
    // Stays with the hazards because its header is in that folder itself, while the group of rocks
    // below matches the rocks folder inside it.
    registry.Add<SpikeRock>();
    registry.Add<SpikeSingle>();
    registry.Add<SpikeTrap>();

    // Rocks
    registry.Add<RockCollector>();
    registry.Add<RockCube>();
    registry.Add<RockPiece>();
    registry.Add<RockSpawner>();

    // Beams
    registry.Add<Crystal>();
    registry.Add<CrystalReceiver>();
    registry.Add<FrostLaser>();
    registry.Add<MirrorControlBar>();
    registry.Add<RotateMirror>();
    // Listed with the beams because its header lies in their folder.
    registry.Add<Water>();

    // Pickups
    registry.Add<Coin>();
    registry.Add<GiftBox>();
    // The class from the pickups folder. The number of hearts the player owns is kept by
    // HeartManager, which is not part of this list.
    registry.Add<Heart>();
    registry.Add<Magnet>();
    registry.Add<SpawnPoint>();
    // The spelling with one p is that of the header, and the two have to agree.
    registry.Add<SuplyBox>();

    // Terrain
    registry.Add<ChapterLook>();
    registry.Add<FinishMark>();
    registry.Add<Grass>();
    registry.Add<Ground>();
    registry.Add<HiddenLayer>();
    registry.Add<PathLook>();
    registry.Add<WayPoint>();

    // Switches
    registry.Add<Lever>();
    // LeverScreen, Button2D, Button2D2 and SpriteButton have no include that bears their name;
    // their declarations arrive through other headers above. Before removing an include that seems
    // to match no entry, such as WorldButtons.h, check which of these it declares.
    registry.Add<LeverScreen>();
    registry.Add<Button2D>();
    registry.Add<Button2D2>();
    registry.Add<SpriteButton>();
    registry.Add<LeverButton>();
    registry.Add<SelectionHandler>();
    registry.Add<ColorMark>();
    registry.Add<Trigger>();

    // Platforms
    registry.Add<AirFan>();
    registry.Add<BalancePlatform>();
    registry.Add<BreakablePlatform>();
    // A wall by name, but its header is in the platforms folder, and the group follows that.
    registry.Add<BreakableWall>();
    registry.Add<MoveablePlatform>();
    registry.Add<RailCart>();
    registry.Add<SpringPad>();

    // Stations
    registry.Add<UpgradeStation>();
    // The class from the stations folder, unrelated by type to Monster9_Sword and to
    // PrefInfo::SWORD, which is a plain number for saved unlocks.
    registry.Add<Sword>();
    registry.Add<TreasureChest>();
}
