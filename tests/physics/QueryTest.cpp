/*
 * Checks ray casts and overlap queries against one fixed scene of terrain with a hollow, a trigger
 * area and a hero. The fixture's constructor builds the scene, and NameOf turns a result into text
 * so that hits and misses are compared the same way.
 */
#include "physics/PhysicsTest.h"

using testing::ElementsAre;

namespace {

class QueryTest : public PhysicsTest {
protected:
    QueryTest() {
        // The mirrored scale puts the hollow between x = -4 and -2, with its floor at -3.
        Build(R"(
children:
  - name: Pit
    layer: Ground
    scale: [-1, 1]
    TerrainCollider.points: [[-9, 0], [2, 0], [2, -3], [4, -3], [4, 0], [9, 0], [9, -9], [-9, -9]]
  - {name: Area, position: [5, 2], BoxCollider: {size: 2, isTrigger: true}}
  - {name: Hero, layer: Hero, position: [8, 2], CapsuleCollider.size: [1, 3]}
)");
    }

    static std::string NameOf(const Collider* collider) { return collider ? collider->node->name : ""; }
};

TEST_F(QueryTest, RaysHitTheFirstThingOnTheirLayers) {
    // A ray that starts inside a collider hits at its origin, with the normal facing back along
    // the ray, as from (0, -5) and (5, 2). A ray with no direction or next to no length misses,
    // and a miss has zero point and normal.
    const struct {
        Vec2 origin;
        Vec2 direction;
        float length;
        LayerMask mask;
        const char* name;
        Vec2 point;
        Vec2 normal;
    } cases[] = {
        {{0, 2}, {3, 0}, 20, ALL_LAYERS, "Area", {4, 2}, LEFT},
        {{0, 2}, RIGHT, 20, LayerMask::Of({"Hero", "Ground"}), "Hero", {7.52f, 2}, LEFT},
        {{0, 2}, RIGHT, 3.9f, ALL_LAYERS, ""},
        {{-3, -1}, DOWN, 5, ALL_LAYERS, "Pit", {-3, -3}, UP},
        {{0, -5}, DOWN, 0.5f, ALL_LAYERS, "Pit", {0, -5}, UP},
        {{5, 2}, RIGHT, 9, ALL_LAYERS, "Area", {5, 2}, LEFT},
        {{5, 2}, RIGHT, 0, ALL_LAYERS, ""},
        {{5, 2}, {}, 1, ALL_LAYERS, ""},
        {{5, 2}, RIGHT, 1e-9f, ALL_LAYERS, ""},
    };
    for (const auto& ray : cases) {
        SCOPED_TRACE(&ray - cases);
        const RayHit hit = Physics::Raycast(ray.origin, ray.direction, ray.length, ray.mask);
        EXPECT_EQ(NameOf(hit.collider), ray.name);
        EXPECT_LT(Distance(hit.point, ray.point), 0.001f);
        EXPECT_LT(Distance(hit.normal, ray.normal), 0.001f);
    }
}

TEST_F(QueryTest, TerrainIsFilledButItsHollowsAreNot) {
    EXPECT_EQ(NameOf(Physics::OverlapPoint({0, -5})), "Pit");
    EXPECT_EQ(NameOf(Physics::OverlapCircle({-3, -1}, 0.9f)), "");
    // Reaches x = -4.1, just into the wall that the circle above stops 0.1 short of.
    const Collider* pit = Physics::OverlapCircle({-3.2f, -1}, 0.9f);
    ASSERT_EQ(NameOf(pit), "Pit");
    EXPECT_EQ(pit->ClosestPoint({-3.2f, -1}), (Vec2{-4, -1}));
}

TEST_F(QueryTest, OverlapsListEachColliderOnceAndNearestFirst) {
    const auto namesAround = [](size_t room) {
        std::vector<Collider*> buffer(room);
        std::vector<std::string> names;
        // Distances from (7, 2) are 0.5 to the hero, 1 to the area and 2 to the ground, so a
        // buffer for two loses the farthest.
        for (const Collider* found : Physics::OverlapCircle({7, 2}, 5, ALL_LAYERS, buffer))
            names.push_back(NameOf(found));
        return names;
    };
    EXPECT_THAT(namesAround(5), ElementsAre("Hero", "Area", "Pit"));
    EXPECT_THAT(namesAround(2), ElementsAre("Hero", "Area"));
    World::Get().Root().Child(0).Find("Hero")->SetActive(false);
    EXPECT_THAT(namesAround(5), ElementsAre("Area", "Pit"));
}

}  // namespace
