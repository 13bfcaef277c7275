/*
 * Copies the positions of the node's children once, on creation, and answers each search from that
 * copy, so a child that moves later still counts at its old place.
 */
#include "gameplay/hero/SafePointManager.h"

#include "engine/core/Log.h"

void SafePointManager::OnCreate() {
    Instance = this;
    for (const Node& child : node->Children()) points.push_back(child.Position());
}

void SafePointManager::OnDisable() {
    // A newer manager may have taken over, so only the current one clears the shared reference.
    if (Instance == this) Instance = nullptr;
}

Vec2 SafePointManager::FindNearest(Vec2 pos) const {
    Vec2 nearest = points.empty() ? pos : points.front();
    float shortest = 9999;
    for (int i = 0; i < std::ssize(points); ++i) {
        const float distance = Distance(pos, points[i]);
        if (distance >= shortest) continue;
        shortest = distance;
        nearest = points[i];
        Log::Error("FIND NEAR: {}", node->Child(i).name);
    }
    return nearest;
}
