#pragma once

#include "gameplay/enemies/Monster.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "support/GameTest.h"

/// The game in the fixture level `yard`. Places are counted from its floor.
class MonsterTest : public GameTest {
protected:
    static constexpr float FLOOR = -4.5f;
    static constexpr float HERO_X = -6;
    static constexpr int FULL_HP = 5;
    static constexpr int DEADLY = 9999;

    MonsterTest();

    static PlayerController& Hero() { return *PlayerManager::Instance->selectedPlayer; }
    static void PutHero(float x, float height = 0);

    /// An instance of a template, with more of its keys in `changes`.
    Node& Put(std::string_view type, Vec2 place, std::string_view changes = {});
    /// The same for `monsters/<kind>`. Runs no frame.
    Monster& Add(std::string_view kind, Vec2 place, std::string_view changes = {});
    void AddBlock(Vec2 centre, Vec2 size);
    /// The keys for a path through these distances from the monster.
    static std::string Path(float first, float second);

    /// A blow from the left, without the hero.
    static void Hit(Monster& monster, int damage);
    /// One swing of the hero's sword, from start to end.
    void Swing();
    /// The box around where the node has been in that time.
    Rect RangeOf(const Node& node, float seconds);
    /// The coins that lie about. They are then taken away.
    static int SweepCoins();
};
