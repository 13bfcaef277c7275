#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

/// The pool of objects that appear during play. An object is free exactly while it is switched off.
class Spawner : public Component {
public:
    // The type numbers that code asks for. A spawn point may name any other.
    static constexpr int ANY = -1;
    static constexpr int COIN = 0;
    static constexpr int ROCK = 3;
    static constexpr int SPIDER = 6;
    static constexpr int FIREBALL = 7;

    static inline Ref<Spawner> Instance;

    static void Describe(Schema<Spawner>& schema);

    /// A free object, for the caller to place and switch on.
    Node& Get(int type);
    /// The object at that place of a pool, free or not, or a new one beyond the pool's end.
    Node& GetAt(int index, int type);
    bool HasType(int type) const { return type >= 0 && type < std::ssize(templates) && templates[type]; }

    /// Fills the pools, a copy every few frames.
    virtual void Init();
    /// Frees every object.
    virtual void ClearAll();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    Routine DoInit();
    /// One of the types that have a pool by now.
    int RandomType() const;
    std::vector<Ref<Node>>& Pool(int type);
    Node& Grow(int type);

    std::vector<Template> templates;
    std::vector<int> defaultCounts{10};
    std::vector<std::vector<Ref<Node>>> stack;
};
