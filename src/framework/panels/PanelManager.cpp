/*
 * Initialises the listed panels first and then the children, which join the same list, so
 * `GetPanel` counts the listed ones first.
 */
#include "framework/panels/PanelManager.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "framework/panels/Panel.h"

void PanelManager::Describe(Schema<PanelManager>& schema) {
    schema.Order(-10).Field("panels", &PanelManager::panels);
}

void PanelManager::Init() {
    Instance = this;
    for (const Ref<Panel>& panel : panels) panel->Init();
    for (int i = 0; i < node->ChildCount(); ++i) {
        const Node& child = node->Child(i);
        try {
            // Added before `Init`, so a child that fails keeps its index, and the loop goes on to
            // the next.
            panels.emplace_back(child.Get<Panel>())->Init();
        } catch (const std::exception& failure) {
            Log::Fault("{} \n{}", child.name, failure.what());
        }
    }
}
