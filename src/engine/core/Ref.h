#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

/// Base of whatever a `Ref` can point to.
class Referent {
public:
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;

    bool IsDestroyed() const { return generations[slot] != generation; }

protected:
    Referent();
    ~Referent();

    /// From here on every `Ref` to this object reads as empty.
    void MarkDestroyed() { generations[slot] = generation + 1; }

private:
    template <class T>
    friend class Ref;

    [[noreturn]] static void FailEmptyRef();

    /// For each slot: its object's generation while that lives, one more once it is destroyed, two once it is freed.
    static uint32_t* generations;

    uint32_t slot;
    uint32_t generation;
};

/// A pointer to a node or component that reads as null once its target is destroyed.
///
/// `->` and `*` still reach a target that was destroyed in this frame, since it is only freed at the frame's end.
/// After that, and on a reference that was never set, they throw.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : target(target) {
        if (!target) return;
        const Referent& referent = *target;
        slot = referent.slot;
        generation = referent.generation;
    }
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return target && Referent::generations[slot] == generation ? target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!target || Referent::generations[slot] - generation > 1) Referent::FailEmptyRef();
        return target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* target = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};
