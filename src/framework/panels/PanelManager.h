#pragma once

#include "engine/scene/Component.h"

class Panel;

/// Initialises the panels that are its children, and any others that it lists.
class PanelManager : public Component {
public:
    static inline Ref<PanelManager> Instance;

    static void Describe(Schema<PanelManager>& schema);

    void Init();
    Panel* GetPanel(int index) const { return panels.at(index); }

private:
    void OnStart() override { Init(); }

    std::vector<Ref<Panel>> panels;
};
