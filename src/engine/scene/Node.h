#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Component;
struct Blueprint;

/// A place in the scene's tree. It owns its children and components.
///
/// Angles are in degrees, counter-clockwise. Whatever is not called local is in world space.
class Node final : public Referent {
public:
    ~Node();

    /// Its own switch.
    bool IsActive() const { return active; }
    /// Whether it and all above it are switched on.
    bool IsLive() const { return live; }
    void SetActive(bool value);
    /// Switches it off and empties every `Ref` into it at once. It stays among its parent's children until it is
    /// freed, at the end of the frame.
    void Destroy();

    Node* Parent() const { return parent; }
    /// Keeps the local transform, and makes it the last child.
    void SetParent(Node& newParent);
    void SetSiblingIndex(int index);
    int SiblingIndex() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    /// A range of `Node&`. No child may be added while it is walked.
    auto Children() const { return children | std::views::transform(Dereference<Node>); }
    /// The descendant at a path of child names, like "Body/Hand", or null.
    Node* Find(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;
    /// Whether it comes before another in tree order: parents before their children, and those in their order.
    bool Precedes(const Node& other) const;

    Node& AddChild(std::string childName = {});
    /// A new child of `newParent`, made from the content this node was loaded from, and so untouched by play.
    Node& Copy(Node& newParent) const;

    /// Adds a component from code, with its fields at their defaults.
    template <class T>
    T& Add() {
        return static_cast<T&>(AddRunning(std::make_unique<T>(), typeid(T)));
    }
    /// A range of `Component&`.
    auto Components() const { return components | std::views::transform(Dereference<Component>); }
    /// The first component that is a `T`, which may be a base class or an interface, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The nearest `T` on this node or above it.
    template <class T>
    T* GetInParents() const {
        if (T* match = Get<T>()) return match;
        return parent ? parent->GetInParents<T>() : nullptr;
    }
    /// The first `T` on this node or below it, switched off or not.
    template <class T>
    T* GetInChildren() const {
        if (T* match = Get<T>()) return match;
        for (const Node& child : Children()) {
            if (T* match = child.IsDestroyed() ? nullptr : child.GetInChildren<T>()) return match;
        }
        return nullptr;
    }
    /// Calls `visit(T&)` for every `T` on this node and below it, switched off or not, in tree order.
    template <class T, class Visitor>
    void ForEach(const Visitor& visit) const {
        if (IsDestroyed()) return;
        for (size_t i = 0; i < components.size(); ++i) {
            if (T* match = dynamic_cast<T*>(components[i].get())) visit(*match);
        }
        for (size_t i = 0; i < children.size(); ++i) children[i]->ForEach<T>(visit);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        ForEach<T>([&](T& match) { all.push_back(&match); });
        return all;
    }
    /// Sends a notice to each of its running components: `Notify(&Component::OnTriggerEnter, other)`.
    template <class... Params, class... Args>
    void Notify(void (Component::*notice)(Params...), Args&&... args);

    Vec2 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    /// The point of its parent's space that its local position is measured from: an anchor in the interface, else zero.
    Vec2 LocalOrigin() const { return localOrigin; }
    void SetLocalOrigin(Vec2 origin);

    Vec2 Position() const { return Transform().origin; }
    /// Mirroring is not turning: a node scaled by (-1, 1) has rotation 0.
    float Rotation() const;
    /// The product of the local scales from the root down, signs included.
    Vec2 Scale() const;
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    void Rotate(float degrees) { SetLocalRotation(std::remainder(localRotation + degrees, 360.0f)); }
    /// Its axes as `Rotation` turns them, whatever its scale.
    Vec2 Right() const { return Vec2::FromAngle(Rotation()); }
    Vec2 Up() const { return Right().Perpendicular(); }

    /// From its own space to the world.
    const Affine& Transform() const {
        if (transformIsStale) UpdateTransform();
        return transform;
    }
    /// Changes whenever `Transform` may have.
    uint32_t TransformRevision() const {
        Transform();
        return transformRevision;
    }

    /// For a node that moves in physics steps: it and all below it are drawn between their last two positions.
    void SetSmoothed(bool value);
    /// What smoothing adds to its position on screen in this frame.
    Vec2 DrawOffset() const;
    /// Its own opacity times that of all above it.
    float TotalOpacity() const { return parent ? opacity * parent->TotalOpacity() : opacity; }

    /// The content it was loaded from, or null for a node made in code.
    const Blueprint* Source() const { return source.get(); }

    std::string name;
    std::string tag;
    int layer = 0;
    float opacity = 1;

private:
    friend class Builder;
    friend class World;

    template <class T>
    static constexpr auto Dereference = [](const std::unique_ptr<T>& owned) -> T& { return *owned; };

    Node();

    /// A child that is not live yet, whatever its switch says.
    Node& AddDormantChild();
    Component& Attach(std::unique_ptr<Component> component, const struct ClassInfo* info);
    Component& AddRunning(std::unique_ptr<Component> component, const std::type_info& type);
    std::unique_ptr<Node> Detach();
    void UpdateLiveness();
    void SpreadLiveness(bool isLive, std::vector<Component*>& affected);
    void MarkTreeDestroyed();
    void RetireComponents();
    void InvalidateTransform();
    void UpdateTransform() const;
    /// -1 where the space it lies in is mirrored, else 1.
    float Handedness() const { return parent ? Sign(parent->Transform().Determinant()) : 1; }

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const Blueprint> source;

    Vec2 localOrigin;
    Vec2 localPosition;
    Vec2 localScale{1, 1};
    float localRotation = 0;
    mutable Affine transform;
    mutable uint32_t transformRevision = 0;
    /// A stale node has only stale nodes below it.
    mutable bool transformIsStale = true;

    bool active = true;
    bool live = false;
    bool smoothed = false;
    Vec2 positionBeforeStep;
    Vec2 lastStepMove;
};
