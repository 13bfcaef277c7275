#include "engine/animation/RigData.h"
#include "engine/content/Builder.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "support/GameTest.h"

namespace {

/// Everything that ships, loaded within the running game.
class ContentTest : public GameTest {
protected:
    ContentTest() { game.Launch(); }

    /// Reports each file of a folder for which `load` throws.
    void LoadEach(std::string_view folder, std::string_view ending,
                  const std::function<void(const std::string&)>& load) {
        for (const std::string& name : SharedAssets().List(folder, ending)) {
            if (!exists(BuiltAssets() / fmt::format("{}/{}{}", folder, name, ending))) continue;
            try {
                load(name);
            } catch (const std::exception& error) {
                ADD_FAILURE() << folder << '/' << name << ": " << error.what();
            }
        }
    }

    /// Builds it switched off, which reads and checks every field.
    static void Build(const Blueprint::Shared& blueprint) {
        Builder::BuildOff(blueprint, *Camera::Main()->node).Destroy();
        World::Get().EndFrame();
    }

    /// A piece may leave references and required fields to whatever uses it, and is checked in full there.
    static void BuildPiece(const Blueprint::Shared& blueprint) {
        try {
            Build(blueprint);
        } catch (const ContentError& error) {
            if (!testing::Value(error.what(), testing::ContainsRegex("no node \"| needs \"|its path |has no hero")))
                throw;
        }
    }
};

TEST_F(ContentTest, TheGameStartsWithoutAFault) {
    EXPECT_THAT(LogText(), testing::Not(testing::HasSubstr("[fault]")));
}

TEST_F(ContentTest, EverySceneAndTemplateLoads) {
    LoadEach("scenes", ".yaml", [](const std::string& name) { BuildPiece(Blueprint::LoadScene(name)); });
    LoadEach("templates", ".yaml", [](const std::string& name) { BuildPiece(Blueprint::LoadTemplate(name)); });
}

TEST_F(ContentTest, EveryLevelLoads) {
    LoadEach("levels", ".tmx", [](const std::string& name) { Build(Blueprint::LoadLevel(name)); });
}

TEST_F(ContentTest, EveryRigTableAndPictureLoads) {
    LoadEach("rigs", ".yaml", [](const std::string& name) {
        if (!name.starts_with("base/")) RigData::Load(name);
    });
    LoadEach("tables", ".yaml", [](const std::string& name) { SharedAssets().LoadYaml("tables/" + name + ".yaml"); });
    LoadEach("art", ".svg", [](const std::string& name) { Sprite::Load(name); });
    EXPECT_THAT(Localization::AllKeys(), testing::Not(testing::IsEmpty()));
}

}  // namespace
