/*
 * Gives a level its restartable content: the first child is switched off and kept as a template,
 * and copies of it are what is played. `Attach` doesn't remove the previous copy, so a subclass
 * that restarts must destroy that first.
 */
#include "framework/flow/LevelMap.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "framework/flow/LevelManager.h"

LevelMap* LevelMap::Loaded() {
    return LevelManager::Instance ? LevelManager::Instance->selectedLevelMap.Get() : nullptr;
}

void LevelMap::Describe(Schema<LevelMap>& schema) {
    schema.Operation("Check", &LevelMap::Check)
        .Operation("Finish", &LevelMap::Finish)
        .Operation("Lose", &LevelMap::Lose);
}

void LevelMap::FindTemplate() {
    // Runs its search once; later calls keep the template already found.
    if (tempMap) return;
    Require(node->ChildCount() > 0, "a level needs its content as its first child");
    tempMap = &node->Child(0);
    tempMap->SetActive(false);
    dynamicObj = tempMap->Find("Dynamic");
}

// Ignores its argument and copies the template. The names count up over the map's life: "map0",
// then "map1" after a restart.
void LevelMap::Attach(Node* /*content*/) {
    FindTemplate();
    content = &tempMap->Copy(*node);
    content->name = "map" + std::to_string(t++);
    content->SetActive(true);
    isAttached = true;
}

void LevelMap::SetUp(int newLevel) {
    Log::Info("SETUP {}", node->name);
    level = newLevel;
    Active();
}

void LevelMap::Deactive() {
    Log::Info("DEACTIVE LEVELMAP: {}", node->name);
    node->SetActive(false);
}

// Replaces earlier spares instead of adding to them. `content` is set only by `Attach`, which has
// found the template by then.
void LevelMap::MakeClone() {
    if (cloneMap) cloneMap->Destroy();
    if (cloneDynamicObj) cloneDynamicObj->Destroy();
    // Copied from the hidden template, so that the spare's heroes and monsters never announce themselves.
    if (content) cloneMap = &tempMap->Copy(*node);
    if (dynamicContent) cloneDynamicObj = &dynamicContent->Copy(*node);
}
