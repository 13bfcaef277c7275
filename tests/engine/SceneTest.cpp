/*
 * Checks how nodes and components live: the order of their hooks, references, routines, delayed
 * calls, events, transforms, templates and the errors for bad content. The component classes
 * defined here write what happens to them into one shared log, and the tests compare that log with
 * the expected sequence. Most scenes are built from short texts, so the classes must be in the
 * registry that the fixture hands to the engine.
 */
#include "engine/content/Bindings.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    // Taking the log also empties it, so an expectation sees only what was written since the last
    // one.
    return std::exchange(calls, {});
}

class Probe : public Component {
public:
    static void Describe(Schema<Probe>& schema) {
        schema.Field("speed", &Probe::speed).Field("target", &Probe::target).Field("onUse", &Probe::onUse);
        // One name stands for two methods, told apart by the number of arguments: Probe.Say(own)
        // runs Say, a bare Probe.Say runs Ring.
        schema.Operation("Say", &Probe::Say).Operation("Say", &Probe::Ring);
    }

    void Say(const std::string& what) { calls.push_back(node->name + " " + what); }
    void Ring() { Say("ring"); }
    void Follow(Event<>& event, std::function<void()> handler) { Listen(event, std::move(handler)); }

    Routine DoAfter(Wait wait, std::function<void()> action) {
        co_await wait;
        // The action may end this very routine. The code after it still runs up to the next
        // co_await, so "went on" is logged but "ended" is not.
        action();
        Say("went on");
        co_await NextFrame();
        Say("ended");
    }
    Routine DoNested(Wait wait) {
        // The outer routine resumes only when the inner one has run to its end, so "returned"
        // follows "ended".
        co_await DoAfter(wait, [] {});
        Say("returned");
    }

    float speed = 1;
    Ref<Node> target;
    Bindings onUse;
};

class Tracer : public Probe {
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnFrame() override { Say("frame"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};

class EarlyTracer : public Tracer {
public:
    // The lower order puts this class ahead of Tracer, wherever its node stands in the tree.
    static void Describe(Schema<EarlyTracer>& schema) { schema.Extends<Tracer>().Order(-1); }
};

class Needy : public Component {
public:
    static void Describe(Schema<Needy>& schema) { schema.Required("probe", &Needy::probe); }

private:
    // The reference is used without a test, which relies on required fields being filled before
    // OnLoad runs.
    void OnLoad() override { Require(probe->speed > 0, "its probe stands still"); }

    Ref<Probe> probe;
};

class Walker : public Component {
    void OnCreate() override { node->SetSmoothed(true); }
    // At 60 frames a second, 6 units a second come to 0.1 a frame, the pace the smoothing test
    // expects.
    void OnStep() override { node->Translate(RIGHT * 6 * Time::Delta()); }
};

Registry TestClasses() {
    Registry registry;
    registry.Add<Probe>();
    registry.Add<Tracer>();
    registry.Add<EarlyTracer>();
    registry.Add<Needy>();
    registry.Add<Walker>();
    return registry;
}

class SceneTest : public EngineTest {
protected:
    // The log is a global and outlives a test, so what an earlier one left behind has to go.
    SceneTest() : EngineTest(TestClasses()) { calls.clear(); }

    Probe& NewProbe() { return *Build("{name: p, Probe: }").Get<Probe>(); }
};

TEST_F(SceneTest, CallsFollowLivenessAndOrder) {
    // The root is inactive, so its children are not live either, and not even their create hooks
    // run yet.
    Node& a = Build("{name: a, active: false, Tracer: , children: [{name: b, Tracer: }, {name: c, EarlyTracer: }]}");
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    a.SetActive(true);
    // c is through both create and enable before the others begin, because of its order. Among
    // equals, each create comes before the first enable.
    EXPECT_THAT(TakeCalls(), ElementsAre("c create", "c enable", "a create", "b create", "a enable", "b enable"));

    a.Find("b")->SetActive(false);
    RunFrames(1);
    // b is switched off before its first frame, so its start is still owed and comes only after it
    // is enabled again.
    EXPECT_THAT(TakeCalls(), ElementsAre("b disable", "c start", "a start", "c frame", "a frame"));

    a.Find("b")->SetActive(true);
    a.Find("c")->Destroy();
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("b enable", "c disable", "c destroy", "b start", "a frame", "b frame"));
}

TEST_F(SceneTest, AReferenceEmptiesAtOnceAndIsNeverRevived) {
    const Ref<Probe> probe = &NewProbe();
    probe->node->Destroy();
    EXPECT_FALSE(probe);
    // The reference already tests false, but the object can still be read through it until the
    // frame has run. After that, access throws.
    EXPECT_EQ(probe->speed, 1);

    RunFrames(1);
    // A new object of the same class must not be taken for the old one, even if it were to get its
    // place.
    NewProbe();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Ring(), std::logic_error);
}

TEST_F(SceneTest, ARoutineThatEndsItselfRunsOnToItsNextWait) {
    // Three ways for a routine to be ended from inside its own action: stopped, switched off with
    // its node, or destroyed with it.
    const std::function<void(Probe&)> endings[] = {[](Probe& probe) { probe.StopAllRoutines(); },
                                                   [](Probe& probe) { probe.node->SetActive(false); },
                                                   [](Probe& probe) { probe.node->Destroy(); }};
    for (const auto& end : endings) {
        Probe& probe = NewProbe();
        probe.Start(probe.DoAfter(NextStep(), [&] { end(probe); }));
        RunFrames(5);
        EXPECT_THAT(TakeCalls(), ElementsAre("p went on"));
    }
}

TEST_F(SceneTest, OnlyRealTimePassesAtScaleZero) {
    Probe& probe = NewProbe();
    Time::SetScale(0);
    probe.Start(probe.DoNested(Seconds(0.5f)));
    probe.Start(probe.DoNested(NextStep()));
    probe.Start(probe.DoNested(RealSeconds(0.5f)));
    // Half a real second is 30 frames, so after 29 nothing has happened. Two more let the third
    // routine pass its wait and the NextFrame that follows.
    RunFrames(29);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("p went on", "p ended", "p returned"));

    Time::SetScale(1);
    RunFrames(31);
    // The two routines that stood still with time now finish, with three entries each.
    EXPECT_EQ(TakeCalls().size(), 6u);
}

TEST_F(SceneTest, DelayedCallsSurviveSwitchingOffButNotCancellingOrDeath) {
    Probe &off = NewProbe(), &cancelled = NewProbe(), &dead = NewProbe();
    off.node->name = "off";
    for (Probe* probe : {&off, &cancelled, &dead}) probe->CallLater(&Probe::Ring, 0.1f);
    off.node->SetActive(false);
    // The method itself serves as the key by which a pending call is found and dropped.
    cancelled.CancelCall(&Probe::Ring);
    dead.node->Destroy();
    RunSeconds(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("off ring"));
}

TEST_F(SceneTest, SubscribersMayDieWhileTheirEventIsRaised) {
    Event<> event;
    Probe &first = NewProbe(), &second = NewProbe();
    // This handler destroys its own subscriber and the one still to be called. The event must skip
    // the second in the same round, and the second Raise must find neither. The entry is pushed
    // directly, without going through the dead probe.
    first.Follow(event, [&] {
        first.node->Destroy();
        second.node->Destroy();
        calls.push_back("first");
    });
    second.Follow(event, [] { calls.push_back("second"); });
    event.Raise();
    event.Raise();
    EXPECT_THAT(TakeCalls(), ElementsAre("first"));
}

TEST_F(SceneTest, ASmoothedNodeIsDrawnAtAnEvenPace) {
    const Node& walker = Build("Walker:");
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        // What is drawn is the position plus the offset. Steps and frames need not fall together,
        // so it is the sum that has to grow evenly.
        const float before = (walker.Position() + walker.DrawOffset()).x;
        RunFrames(1);
        EXPECT_NEAR((walker.Position() + walker.DrawOffset()).x - before, 0.1f, 1e-4f);
    }
}

TEST_F(SceneTest, WorldTransformsHoldUnderAMirroredParent) {
    Node& child = Build("{position: [1, 2], scale: [-2, 2], children: [{position: [1, 0], rotation: 30}]}").Child(0);
    // The parent maps x to 1 - 2 * 1 = -1 and leaves y at 2. Its mirroring also turns the angle
    // round.
    EXPECT_EQ(child.Position(), (Vec2{-1, 2}));
    EXPECT_FLOAT_EQ(child.Rotation(), -30);
    child.SetPosition({5, 4});
    // The way back: (5 - 1) / -2 = -2 and (4 - 2) / 2 = 1.
    EXPECT_EQ(child.LocalPosition(), (Vec2{-2, 1}));
}

TEST_F(SceneTest, InstancesOverrideTheirTemplateAndCopiesComeFromUntouchedData) {
    overlay.Write("templates/cart.yaml", R"(
expose: {pace: Wheel/Probe.speed}
Probe: {speed: 2, target: Wheel}
children: [{name: Wheel, Probe: {target: Outside, onUse: [Probe.Say(own), Probe.Say(up) on .., Probe.Say]}}])");
    // "pace" reaches the wheel's speed through the template's expose entry, while "Wheel/position"
    // addresses the child by its path.
    Node& top = Build("children: [{name: Outside}, {template: cart, pace: 7, Wheel/position: [1, 0]}]");
    // A change to the live object, which the copy must not take over: its speed comes out as 7
    // again.
    top.Find("cart/Wheel")->Get<Probe>()->speed = 0;

    const Node& copy = top.Find("cart")->Copy(World::Get().Root().AddChild());
    const Probe& wheel = *copy.Find("Wheel")->Get<Probe>();
    EXPECT_EQ(wheel.speed, 7);
    EXPECT_EQ(wheel.node->LocalPosition(), RIGHT);
    // A target outside the copied tree stays the same node, though the copy hangs elsewhere. A
    // target inside it, checked next, becomes the copy's own wheel.
    EXPECT_EQ(wheel.target, top.Find("Outside"));
    EXPECT_EQ(copy.Get<Probe>()->target, wheel.node);
    wheel.onUse.Invoke();
    EXPECT_THAT(TakeCalls(), ElementsAre("Wheel own", "cart up", "Wheel ring"));
}

TEST_F(SceneTest, BrokenContentNamesFileLineAndCulprit) {
    overlay.Write("templates/loop.yaml", "children: [{template: loop}]");
    // Each pair is a text and a part of the error it must give. The last case has an unclosed list
    // and checks just the place, not the wording.
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nProbee:", "test.yaml:2: unknown class \"Probee\""},
        {"Probe:\n  sped: 1", "test.yaml:2: Probe has no field \"sped\""},
        {"Probe: {speed: fast}", "test.yaml:1: \"fast\" is not a number"},
        {"Probe: {speed: 1e30}", "test.yaml:1: \"1e30\" is out of range"},
        {"Probe: {target: Nobody}", "test.yaml:1: no node \"Nobody\""},
        {"Probe: {onUse: Probe.Shout}", "test.yaml:1: Probe has no operation \"Shout\""},
        {"Probe: {onUse: \"Probe.Say(a, b)\"}", "test.yaml:1: the operation takes 1 argument(s)"},
        {"name: a\nNeedy:", "test.yaml:2: Needy on \"a\" needs \"probe\""},
        {"Probe: {speed: 0}\nNeedy: {probe: .}", "test.yaml:2: Needy on \"\": its probe stands still"},
        {"layer: Sky", "test.yaml:1: unknown layer \"Sky\""},
        {"template: ../../secret", "test.yaml:1: missing file"},
        {"template: loop", "loop.yaml:1: nested without end"},
        {"name: a\nposition: [1, 2", "test.yaml:2: "},
    };
    for (const auto& [yaml, error] : cases) EXPECT_THAT(ErrorOf(yaml), HasSubstr(error));
    RunFrames(1);
    // A build that fails must leave no half-made nodes in the world.
    EXPECT_EQ(World::Get().Root().ChildCount(), 0);
}

}  // namespace
