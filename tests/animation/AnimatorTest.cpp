/*
 * Checks how the Animator chooses, blends and ends clips, using small nodes written in YAML. The
 * tests step frames and compare the node's pose with its rest pose, which the clips' values are
 * applied on top of. The expected numbers fit 60 frames a second, so six frames are 0.1 seconds.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

using testing::HasSubstr;

namespace {

class Popup : public Component {
public:
    static void Describe(Schema<Popup>& schema) { schema.Operation("Hide", &Popup::Hide); }

    void Hide() { node->SetActive(false); }
};

Registry WithPopup() {
    Registry classes;
    classes.Add<Popup>();
    return classes;
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() : EngineTest(WithPopup()) {
        // The Popup.Hide event sits at the very end of the close clip, so the panel turns inactive
        // only once the clip has played through.
        overlay.Write("animators/popup.yaml", R"(
open: {length: 0.2, Window.scale: [0, 1 linear]}
close: {trigger: Close, length: 0.2, opacity: [1, 0], events: {0.2: Popup.Hide}}
)");
    }
};

TEST_F(AnimatorTest, APanelClosesWhileTimeIsStoppedAndOpensAfresh) {
    Node& panel = Build("Popup: {}\nAnimator: {from: popup, realTime: true}\nchildren: [{name: Window, scale: 2}]");
    Animator& animator = *panel.Get<Animator>();
    // With the time scale at 0 only the realTime setting can move the animation on.
    Time::SetScale(0);
    EXPECT_EQ(panel.Child(0).LocalScale().x, 0);
    RunFrames(6);
    // Halfway through the 0.2 second clip the factor is 0.5, and on the Window's own scale of 2
    // that gives 1.
    EXPECT_NEAR(panel.Child(0).LocalScale().x, 1, 0.01);

    animator.SetTrigger("Close");
    RunFrames(8);
    // The second trigger must not restart the clip: 8 and 6 frames make 0.23 seconds, enough for
    // one run, while a restart would need 12 more frames.
    animator.SetTrigger("Close");
    RunFrames(6);
    EXPECT_FALSE(panel.IsActive());

    // A trigger set on the hidden panel must be forgotten when it opens, or the panel would close
    // itself within the 60 frames.
    animator.SetTrigger("Close");
    panel.SetActive(true);
    EXPECT_EQ(panel.opacity, 1);
    RunFrames(60);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.Child(0).LocalScale().x, 2);
}

TEST_F(AnimatorTest, FlagsHoldAndClipsLeadOn) {
    Node& button = Build(R"(
position: [5, 0]
children: [{name: Glow}]
Animator:
  clips:
    idle: {loop: true, Glow.active: [false, true, false]}
    held: {flag: isHolding, length: 0.1, mix: 0.2, move: 0 -1, next: idle}
    click: {trigger: Click, length: 0.1, turn: 30, next: idle}
)");
    Animator& animator = *button.Get<Animator>();
    animator.SetBool("isHolding", true);
    RunFrames(6);
    // The move is an offset from the rest position, and after 0.1 of the 0.2 seconds of mixing
    // half of the -1 is applied.
    EXPECT_NEAR(button.LocalPosition().y, -0.5, 0.01);
    RunSeconds(1);
    // The clip is long over, yet its end pose holds because the flag is still set, despite the
    // next clip.
    EXPECT_EQ(button.LocalPosition(), (Vec2{5, -1}));

    animator.SetBool("isHolding", false);
    animator.SetTrigger("Click");
    // The click clip has no mix, so its turn applies at once, without a frame in between.
    EXPECT_EQ(button.LocalRotation(), 30);
    EXPECT_FALSE(button.Child(0).IsActive());
    RunSeconds(0.7f);
    EXPECT_EQ(button.LocalPosition(), (Vec2{5, 0}));
    EXPECT_EQ(button.LocalRotation(), 0);
    // The click took 0.1 seconds, so idle is about 0.6 seconds into its loop, where the middle key
    // has Glow on.
    EXPECT_TRUE(button.Child(0).IsActive());
}

TEST_F(AnimatorTest, ANodeThatIsPutElsewhereAnimatesThere) {
    Node& effect = Build("Animator: {clips: {rise: {move: [0 0, 0 1]}}}");
    RunSeconds(2);
    effect.SetActive(false);
    effect.SetLocalPosition({7, 7});
    effect.SetActive(true);
    RunSeconds(2);
    // The offset of 0 1 is added to the position held at reactivation; a rest position kept from
    // the first run would give 0, 1.
    EXPECT_EQ(effect.LocalPosition(), (Vec2{7, 8}));
}

TEST_F(AnimatorTest, BrokenClipsAreErrors) {
    const std::pair<std::string, std::string> cases[]{
        {"Lid.turn: 5", "no node \"Lid\""},
        {"color: '#ffffff'", "nothing to colour"},
        {"next: b", "unknown clip \"b\""},
        {"events: {1: Popup.Vanish}", "\"Vanish\""},
    };
    for (const auto& [line, message] : cases) {
        // Each line becomes the body of a clip named a, and the error must name the part that is
        // wrong.
        EXPECT_THAT(ErrorOf("Animator: {clips: {a: {" + line + "}}}"), HasSubstr(message));
    }
}

}  // namespace
