/*
 * Blends one value of a node, such as its position or opacity, between what a curve keys and what
 * the node has by itself. `Drive` and `Release` first let `NoticeRest` refresh `rest`, then write
 * through `Set`, which also keeps the value in `written` so that a later change from elsewhere
 * shows up. `BeginFade` has to come before a fade below 1, since both directions blend from the
 * value it stores.
 */
#include "engine/animation/NodeProperty.h"

#include "engine/graphics/Drawable.h"

NodeProperty::NodeProperty(Node& node, Kind kind) : node(&node), drawable(node.Get<Drawable>()), kind(kind) {}

bool NodeProperty::Is(const Node& other, Kind otherKind) const {
    return node.Get() == &other && kind == otherKind;
}

Curve::Type NodeProperty::CurveType() const {
    using Type = Curve::Type;
    // Indexed by the value of `Kind`, so the order here must follow that enum.
    constexpr std::array TYPES{Type::Vector, Type::Number, Type::Scale, Type::Number, Type::Color};
    return TYPES[static_cast<size_t>(kind)];
}

void NodeProperty::BeginFade() {
    if (node) fadeFrom = Get();
}

void NodeProperty::Drive(const Sample& keyed, float fade) {
    if (!node) return;
    NoticeRest();
    isDriven = true;
    const Sample target = OnTopOfRest(keyed);
    // With a rest turn of 10 and a keyed 30 the target is 40; from a `fadeFrom` of 20, a fade of
    // 0.5 writes 30.
    Set(fade < 1 ? Lerp(fadeFrom, target, fade) : target);
}

void NodeProperty::Release(float fade) {
    if (!node || !isDriven) return;
    NoticeRest();
    // Once the fade reaches 1, `rest` is written a last time and further calls return at the top.
    isDriven = fade < 1;
    Set(isDriven ? Lerp(fadeFrom, rest, fade) : rest);
}

void NodeProperty::NoticeRest() {
    // An undriven value is at rest as it stands. While driven, only a position is compared with
    // the last write; if it differs, the whole present position becomes the new rest.
    if (!isDriven || (kind == Kind::Move && Get() != written)) rest = Get();
}

Sample NodeProperty::OnTopOfRest(const Sample& keyed) const {
    switch (kind) {
        case Kind::Move: return Sample::Of(rest.AsVector() + keyed.AsVector());
        case Kind::Turn: return Sample::Of(rest.AsNumber() + keyed.AsNumber());
        case Kind::Scale: return Sample::Of(rest.AsVector() * keyed.AsVector());
        default: return keyed;
    }
}

Sample NodeProperty::Get() const {
    switch (kind) {
        case Kind::Move: return Sample::Of(node->LocalPosition());
        case Kind::Turn: return Sample::Of(node->LocalRotation());
        case Kind::Scale: return Sample::Of(node->LocalScale());
        case Kind::Opacity: return Sample::Of(node->opacity);
        case Kind::Color: break;
    }
    return Sample::Of(drawable->color);
}

void NodeProperty::Set(const Sample& value) {
    written = value;
    switch (kind) {
        case Kind::Move: node->SetLocalPosition(value.AsVector()); break;
        case Kind::Turn: node->SetLocalRotation(value.AsNumber()); break;
        case Kind::Scale: node->SetLocalScale(value.AsVector()); break;
        case Kind::Opacity: node->opacity = Clamp01(value.AsNumber()); break;
        case Kind::Color: drawable->color = value.AsColor(); break;
    }
}
