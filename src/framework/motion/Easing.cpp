/*
 * Drives position, local position and local scale through one shared routine, which is told by
 * member pointers what to read and write.
 */
#include "framework/motion/Easing.h"

namespace {

Routine Ease(Ref<Node> node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Vec2 target, Easing easing) {
    // The node is tested again after every tick, as it may go during the wait. From a distance of
    // 1 with a fraction of 0.2, the default margin of 0.02 is met after 18 ticks.
    while (node && Distance((node->*get)(), target) > easing.margin) {
        (node->*set)(Lerp((node->*get)(), target, easing.fraction));
        co_await easing.tick;
    }
}

}  // namespace

Routine EasePosition(Ref<Node> node, Vec2 target, Easing easing) {
    return Ease(node, &Node::Position, &Node::SetPosition, target, easing);
}

Routine EaseLocalPosition(Ref<Node> node, Vec2 target, Easing easing) {
    return Ease(node, &Node::LocalPosition, &Node::SetLocalPosition, target, easing);
}

Routine EaseLocalScale(Ref<Node> node, Vec2 target, Easing easing) {
    return Ease(node, &Node::LocalScale, &Node::SetLocalScale, target, easing);
}
