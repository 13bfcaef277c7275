#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Current.h"
#include "engine/scene/CallList.h"
#include "engine/scene/Scheduler.h"

/// The tree of nodes, and the passes that `Engine` runs over it.
class World : public Current<World> {
public:
    World();
    ~World();

    /// Always live. The scene is one of its children; any other child survives a change of scene.
    Node& Root() { return root; }
    /// The root of the running scene, or null before the first.
    Node* Scene() const { return scene; }

    /// Builds `assets/scenes/<name>.yaml`, switched off. Throws `ContentError`.
    void PrepareScene(std::string_view name);
    /// The prepared scene replaces the running one at the end of the frame.
    void ActivatePreparedScene() { sceneChangeIsDue = true; }
    /// Replaces the scene at once. Not for use within a frame.
    void LoadScene(std::string_view name);
    /// Destroys every node, while the systems that components let go of still exist.
    void Clear();

    void BeginStep();
    void EndStep();
    void RunFrame();
    void RunLateFrame();
    void EndFrame();

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void AddToPasses(Component& component);
    void RunStarts();
    void ChangeScene();
    void FreeDestroyed();

    Node root;
    Ref<Node> scene;
    Ref<Node> preparedScene;
    bool sceneChangeIsDue = false;

    Scheduler scheduler;
    CallList framePass;
    CallList stepPass;
    CallList lateFramePass;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> starting;
    std::vector<Component*> switching;
    std::vector<Ref<Node>> smoothed;
    std::vector<Node*> destroyed;
    uint64_t componentsMade = 0;
};
