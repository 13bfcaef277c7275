/*
 * Gives map tests a component to set and small templates to place, and builds levels by name under
 * the world's root.
 */
#include "support/MapTest.h"

#include "engine/content/Builder.h"

namespace {

Registry TestClasses() {
    Registry classes;
    classes.Add<Gadget>();
    return classes;
}

}  // namespace

void Gadget::Describe(Schema<Gadget>& schema) {
    schema.Field("hp", &Gadget::hp)
        .Field("tint", &Gadget::tint)
        .Field("targets", &Gadget::targets)
        .Field("onUse", &Gadget::onUse)
        .Operation("Use", &Gadget::Use);
}

MapTest::MapTest() : EngineTest(TestClasses()) {
    // The base class has made the overlay by now, so the templates are in place before a test
    // builds its first level.
    overlay.Write("templates/test/level.yaml", "{Gadget: {}, children: [{name: Content}]}");
    overlay.Write("templates/test/gadget.yaml",
                  "{expose: {hp: Gadget.hp}, Gadget.targets: Path/*, children: [{name: Path, active: false}]}");
    overlay.Write("templates/test/area.yaml", "{expose: {size: BoxCollider.size}, BoxCollider.isTrigger: true}");
    overlay.Write("templates/test/empty.yaml", "{}");
}

std::string MapTest::MapOf(std::string_view body) {
    return fmt::format("<map orientation=\"orthogonal\" nextobjectid=\"10\">\n{}</map>", body);
}

Node& MapTest::BuildLevel(std::string_view name) {
    // With the test/level template, Child(0) is its Content node, not the level's root.
    return Builder::Build(Blueprint::LoadLevel(name), World::Get().Root()).Child(0);
}
