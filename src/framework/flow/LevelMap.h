#pragma once

#include "engine/scene/Component.h"

/// The root of a loaded level. Its first child is a hidden template, of which each start plays a fresh copy.
class LevelMap : public Component {
public:
    /// The map of the loaded level, or null.
    static LevelMap* Loaded();

    static void Describe(Schema<LevelMap>& schema);

    virtual void OnDrag() {}
    virtual void ShowHint() {}
    /// Makes the copy of the template that is played.
    virtual void Attach(Node* content);
    virtual void Init() { isInit = true; }
    /// A right answer.
    virtual void Check() {}
    /// The level is won. Only the first of `Finish` and `Lose` counts.
    virtual void Finish() { isFinished = true; }
    /// A wrong answer.
    virtual void Lose() { isFinished = true; }
    virtual void SetUp(int level);
    virtual void Show() { Active(); }
    virtual void Deactive();
    void Active() { node->SetActive(true); }

    void AddMonster() { ++totalMonster; }
    int GetTotalMonster() const { return totalMonster; }
    void ResetPlaySFX() { canPlaySFX = true; }
    void DestroyCoin() {}
    /// Makes hidden spare copies of the content.
    void MakeClone();

    int totalMonster = 0;
    int totalKill = 0;
    int level = -1;
    Ref<Node> content;
    bool canPlaySFX = true;
    bool isFinished = false;

protected:
    void FindTemplate();

    Ref<Node> tempMap;
    Ref<Node> dynamicObj;
    Ref<Node> cloneMap;
    Ref<Node> dynamicContent;
    Ref<Node> cloneDynamicObj;
    bool isAttached = false;
    bool isInit = false;

private:
    int t = 0;
};
