/*
 * Keeps the scene tree: who owns whom, which nodes are live and where each lies in the world.
 * Switching, reparenting and adding a child lead to UpdateLiveness, which marks the affected
 * subtree first and then calls its components in running order. Destroying switches the node off,
 * marks its tree destroyed and then retires the components, while the parent still owns the node.
 * World transforms are cached: a change marks them stale downwards, and the next read rebuilds
 * them, ancestors first.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/Builder.h"
#include "engine/scene/World.h"

Node::Node() = default;

Node::~Node() = default;

void Node::SetActive(bool value) {
    if (IsDestroyed()) return;
    active = value;
    UpdateLiveness();
}

void Node::Destroy() {
    if (IsDestroyed()) return;
    SetActive(false);
    // OnDisable has just run and may have destroyed this node itself; going on would list it
    // twice.
    if (IsDestroyed()) return;
    World::Get().destroyed.push_back(this);
    // The whole tree is marked before the first OnDestroy runs, so no handler finds part of it
    // still alive.
    MarkTreeDestroyed();
    RetireComponents();
}

void Node::MarkTreeDestroyed() {
    MarkDestroyed();
    for (Node& child : Children()) child.MarkTreeDestroyed();
}

void Node::RetireComponents() {
    // Walked by index, since an OnDestroy may add to these vectors and move their storage.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Retire();
    for (size_t i = 0; i < children.size(); ++i) children[i]->RetireComponents();
}

void Node::UpdateLiveness() {
    const bool shouldLive = active && parent->live && !IsDestroyed();
    if (live == shouldLive) return;

    // The calls below may switch other nodes, so each switch uses its own stretch of the shared list.
    std::vector<Component*>& affected = World::Get().switching;
    const size_t first = affected.size();
    SpreadLiveness(shouldLive, affected);
    const size_t end = affected.size();
    std::sort(affected.begin() + static_cast<ptrdiff_t>(first), affected.end(),
              [](const Component* a, const Component* b) { return a->RunsBefore(*b); });

    // Components of one order are all created before the first of them is enabled, and a later
    // order waits for both. With orders -1000, -1000, 0, the first turn creates two and enables
    // one, the second enables the other, and the third creates and enables the last. Indices stay
    // valid when nested switches grow the list.
    for (size_t next = first, created = first; next < end; ++next) {
        while (created < end && affected[created]->order == affected[next]->order) affected[created++]->Create();
        affected[next]->FollowNode();
    }
    affected.resize(first);
}

void Node::SpreadLiveness(bool isLive, std::vector<Component*>& affected) {
    live = isLive;
    lastStepMove = {};
    for (Component& component : Components()) {
        if (!isLive) component.StopAllRoutines();
        affected.push_back(&component);
    }
    for (Node& child : Children()) {
        // A child that is switched off is already not live, nor is anything below it, so its
        // subtree needs no change.
        if (child.active) child.SpreadLiveness(isLive, affected);
    }
}

void Node::SetParent(Node& newParent) {
    if (IsDestroyed()) return;
    if (newParent.IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot become its own descendant");
    // A living node cannot hang below a destroyed one, so it shares that fate.
    if (newParent.IsDestroyed()) return Destroy();
    std::unique_ptr<Node> self = Detach();
    newParent.children.push_back(std::move(self));
    parent = &newParent;
    InvalidateTransform();
    // Comes last because it may run component callbacks, which must find the node in its new
    // place.
    UpdateLiveness();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    // The node is already out, so the count is one less: among three siblings, index 5 becomes 2,
    // the last place.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

int Node::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node& child : Children()) {
        // Commits to the first match: with two children named "Body", "Body/Hand" searches only
        // the first.
        if (child.IsDestroyed() || child.name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &child : child.Find(path.substr(slash + 1));
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

bool Node::Precedes(const Node& other) const {
    if (other.IsWithin(*this)) return &other != this;
    if (IsWithin(other)) return false;
    // Both sides climb to just below their nearest common ancestor, where sibling order decides.
    // The nodes must share a root.
    const Node* mine = this;
    while (!other.IsWithin(*mine->parent)) mine = mine->parent;
    const Node* theirs = &other;
    while (theirs->parent != mine->parent) theirs = theirs->parent;
    return mine->SiblingIndex() < theirs->SiblingIndex();
}

Node& Node::AddDormantChild() {
    Node& child = *children.emplace_back(new Node);
    child.parent = this;
    child.layer = layer;
    return child;
}

Node& Node::AddChild(std::string childName) {
    Node& child = AddDormantChild();
    child.name = std::move(childName);
    child.UpdateLiveness();
    return child;
}

Node& Node::Copy(Node& newParent) const {
    return Builder::Copy(*this, newParent);
}

Component& Node::Attach(std::unique_ptr<Component> component, const ClassInfo* info) {
    component->node = this;
    component->info = info;
    component->order = info ? info->order : 0;
    // Rises with each component made, which lets RunsBefore settle equal orders by age.
    component->serial = ++World::Get().componentsMade;
    return *components.emplace_back(std::move(component));
}

Component& Node::AddRunning(std::unique_ptr<Component> component, const std::type_info& type) {
    Component& added = Attach(std::move(component), Assets::Exists() ? Assets::Get().Classes().Find(type) : nullptr);
    added.Create();
    added.FollowNode();
    return added;
}

void Node::SetLocalPosition(Vec2 position) {
    if (std::exchange(localPosition, position) != position) InvalidateTransform();
}

void Node::SetLocalOrigin(Vec2 origin) {
    if (std::exchange(localOrigin, origin) != origin) InvalidateTransform();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) != degrees) InvalidateTransform();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale, scale) != scale) InvalidateTransform();
}

float Node::Rotation() const {
    // A mirrored parent reverses the turn: below an unrotated parent scaled by (-1, 1), a local 30
    // gives -30.
    return parent ? parent->Rotation() + localRotation * Handedness() : localRotation;
}

Vec2 Node::Scale() const {
    return parent ? parent->Scale() * localScale : localScale;
}

void Node::SetPosition(Vec2 position) {
    // Undoes UpdateTransform, which adds the origin to the local position. It needs a parent, so
    // it is not for the root.
    SetLocalPosition(parent->Transform().Inverse().Point(position) - localOrigin);
}

void Node::SetRotation(float degrees) {
    // Handedness is its own inverse when it is 1 or -1, so multiplying again undoes what Rotation
    // does.
    SetLocalRotation((degrees - parent->Rotation()) * Handedness());
}

void Node::InvalidateTransform() {
    // Stopping here is sound only while everything below a stale node is stale too; reading a
    // child keeps that true by refreshing its parent first.
    if (std::exchange(transformIsStale, true)) return;
    for (Node& child : Children()) child.InvalidateTransform();
}

void Node::UpdateTransform() const {
    const Affine local = Affine::From(localOrigin + localPosition, localRotation, localScale);
    transform = parent ? parent->Transform() * local : local;
    transformIsStale = false;
    ++transformRevision;
}

void Node::SetSmoothed(bool value) {
    if (std::exchange(smoothed, value) == value) return;
    std::vector<Ref<Node>>& all = World::Get().smoothed;
    if (!value) {
        std::erase(all, this);
        return;
    }
    all.emplace_back(this);
    positionBeforeStep = Position();
    lastStepMove = {};
}

Vec2 Node::DrawOffset() const {
    // Steps back from the current position: a move of 4 at blend 0.25 gives -3, a quarter of the
    // way along. The nearest smoothed node decides alone, and offsets above it are not added.
    if (smoothed) return lastStepMove * (Time::StepBlend() - 1);
    return parent ? parent->DrawOffset() : Vec2{};
}
