#pragma once

#include <span>

#include "engine/scene/Component.h"

class Image;
class Label;
class Panel;

/// The first scene: animates while the main scene loads, then hands over to it.
class GameLoader : public Component {
public:
    static void Describe(Schema<GameLoader>& schema);

    void LoadScene() { Start(DoLoad()); }

private:
    void OnLoad() override;
    void OnStart() override;

    void RequireClasses(std::span<const char* const> classes, std::string_view scene) const;
    Routine DoLoad();
    Routine DoDots();

    Ref<Label> text;
    Ref<Image> loadingBar;
    Ref<Node> loading;
    Ref<Panel> messagePanel;
    RoutineId c = RoutineId::None;
};
