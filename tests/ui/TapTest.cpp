/*
 * Feeds fingers, keys and the wheel into the input and compares what the buttons and a touchable
 * node have written down. Input only queues up until a frame runs, so the helpers send their
 * events first and then collect the notes, which also empties them. Each comparison therefore
 * covers just what happened since the one before.
 */
#include "InterfaceTest.h"
#include "engine/ui/controls/Blocker.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"

namespace {

constexpr Vec2 MIDDLE{640, 360};

class Notebook : public Component {
public:
    static void Describe(Schema<Notebook>& schema) {
        schema.Operation("Note", &Notebook::Note).Operation("Vanish", &Notebook::Vanish);
    }

    std::string notes;

private:
    // Words are parted by single spaces with none in front, so the notes of one frame read as
    // "+left jump".
    void Note(const std::string& note) { notes += notes.empty() ? note : ' ' + note; }
    void Vanish() { node->Destroy(); }
    void OnTouchDown() override { Note("touch"); }
    void OnTouchUp() override { Note("untouch"); }
    void OnTouchLost() override { Note("lost"); }
};

Registry WithNotebook() {
    Registry classes;
    classes.Add<Notebook>();
    return classes;
}

class TapTest : public InterfaceTest {
protected:
    // The base gets the registry first, then the members below are set, and only then does this
    // body run. So the class is known when the notebook is built, and the notebook exists before
    // the buttons that name it.
    TapTest() : InterfaceTest(WithNotebook()) {
        Show(R"(
- name: Left
  position: [-500, 0]
  Box: {size: 100}
  Button: {down: Notebook.Note(+left), up: Notebook.Note(-left), keys: [Left, A]}
- name: Right
  position: [-380, 0]
  Box: {size: 100}
  Button: {down: Notebook.Note(+right), up: Notebook.Note(-right)}
- {name: Jump, position: [500, 0], Box: {size: 200}, Button: {click: Notebook.Note(jump), keys: Space}}
- name: Panel
  active: false
  Blocker: {}
  children: [{name: Ok, position: [0, -200], Box: {size: 100}, Button: {click: Notebook.Note(ok)}}])");
    }

    /// Runs a frame, and takes what has been noted since the last time.
    std::string Notes() {
        RunFrames(1);
        return std::exchange(notebook.notes, {});
    }
    std::string Swipe(Vec2 from, Vec2 to) {
        // Down and up arrive within the same frame, so a whole tap has to be handled at once.
        input.FingerDown(1, from);
        input.FingerUp(1, to);
        return Notes();
    }
    std::string Tap(Vec2 point) { return Swipe(point, point); }
    std::string Type(KeyCode key) {
        input.KeyDown(key);
        input.KeyUp(key);
        return Notes();
    }
    static std::string Tappable() {
        std::string names;
        for (const auto& tappable : TapRouter::Get().TappableButtons()) names += tappable.button->node->name + ' ';
        return names;
    }

    Input& input = Input::Get();
    Notebook& notebook = *Build("{Notebook: {}, BoxCollider: {size: 1}}").Get<Notebook>();
};

TEST_F(TapTest, FingersAndKeysWorkSideBySide) {
    input.FingerDown(7, PixelOf("Left"));
    EXPECT_EQ(Tap(PixelOf("Jump")), "+left jump");
    // Left is already pressed by finger 7, so the key adds no second press, and letting go of the
    // key does not end the first.
    EXPECT_EQ(Type(KeyCode::A), "") << "the finger still holds it";
    input.FingerMove(7, PixelOf("Right"));
    EXPECT_EQ(Notes(), "-left +right");
    input.FingerUp(7, MIDDLE);
    EXPECT_EQ(Notes(), "-right");
    EXPECT_EQ(Type(KeyCode::Space), "jump");
    EXPECT_EQ(Tap(MIDDLE), "touch untouch");
    // The finger leaves the notebook's collider before it is lifted, which ends in "lost" in place
    // of "untouch".
    EXPECT_EQ(Swipe(MIDDLE, MIDDLE + Vec2{0, 240}), "touch lost");
    input.FingerDown(2, MIDDLE);
    input.Cancel();
    EXPECT_EQ(Notes(), "touch lost");
}

TEST_F(TapTest, APanelTakesEverythingUntilItIsGone) {
    EXPECT_EQ(Tappable(), "Left Right Jump ");
    At("Panel").SetActive(true);
    EXPECT_EQ(Tappable(), "Ok ");
    // The operands of + may run in either order. That does no harm here, since only the tap on Ok
    // may leave a note.
    EXPECT_EQ(Tap(PixelOf("Jump")) + Type(KeyCode::Space) + Tap(MIDDLE) + Tap(PixelOf("Panel/Ok")), "ok");

    // Jump now comes after the panel among its siblings, so the blocker no longer covers it, while
    // Left and Right stay blocked.
    At("Jump").SetSiblingIndex(9);
    EXPECT_EQ(Tappable(), "Ok Jump ");
    // A closing blocker still shuts off what lies behind it, but its own buttons are dead as well.
    At("Panel").Get<Blocker>()->isClosing = true;
    EXPECT_EQ(Tappable(), "Jump ");
    EXPECT_EQ(Tap(PixelOf("Panel/Ok")), "");
}

TEST_F(TapTest, AHeldControlNeverSticks) {
    input.KeyDown(KeyCode::Left);
    // A repeated key down without a key up in between counts as one press.
    input.KeyDown(KeyCode::Left);
    EXPECT_EQ(Notes(), "+left");
    // Panel starts switched off and Left switched on, so the same two flips cover and uncover the
    // one, and remove and restore the other. The key stays down throughout, which is why the press
    // comes back by itself.
    for (const char* name : {"Panel", "Left"}) {
        At(name).SetActive(!At(name).IsActive());
        EXPECT_EQ(Notes(), "-left") << name;
        At(name).SetActive(!At(name).IsActive());
        EXPECT_EQ(Notes(), "+left") << name;
    }
    input.FingerDown(1, PixelOf("Jump"));
    input.Cancel();
    input.FingerUp(1, PixelOf("Jump"));
    EXPECT_EQ(Notes(), "-left");
}

TEST_F(TapTest, OnlyATapOnAButtonThatCanBePressedClicks) {
    const Vec2 jump = PixelOf("Jump");
    // Jump reaches 100 pixels to each side of its middle, so both swipes end on the button. What
    // decides is the way travelled: 30 pixels still click, 31 do not.
    EXPECT_EQ(Swipe(jump, jump + Vec2{30, 0}), "jump");
    EXPECT_EQ(Swipe(jump, jump + Vec2{31, 0}), "");
    EXPECT_TRUE(Input::FirstTouch()->began && Input::FirstTouch()->ended);

    Show(R"(
- {name: Grey, Box: {size: 100}, Button: {click: Notebook.Note(grey), interactable: false}}
- {name: Flat, scale: 0, Box: {size: 100}, Button: {click: Notebook.Note(flat)}})");
    // The notebook's collider lies at the same point, so an empty result also means that the tap
    // did not fall through to it.
    EXPECT_EQ(Tap(MIDDLE), "");

    Show("[{Notebook: {}, Box: {size: 100}, Button: {down: Notebook.Vanish, click: Notebook.Note(late)}}]");
    // The press destroys a node before the click is due. The second call runs another frame, to
    // catch a click that comes late.
    EXPECT_EQ(Tap(MIDDLE) + Notes(), "");
}

TEST_F(TapTest, APressShowsWhileTimeStandsAndKeepsTheGamesOwnScale) {
    Time::SetScale(0);
    input.KeyDown(KeyCode::Space);
    RunFrames(30);
    EXPECT_LT(At("Jump").LocalScale().x, 0.95f);
    // The scale is set in the middle of a press, and the release has to end on exactly this value,
    // not on the one from before the press.
    At("Jump").SetLocalScale(2);
    input.KeyUp(KeyCode::Space);
    RunFrames(60);
    EXPECT_EQ(At("Jump").LocalScale(), (Vec2{2, 2}));
}

TEST_F(TapTest, AScrollViewHidesWhatIsOutsideAndADragDoesNotClick) {
    Show(R"(
- template: ui/scroll
  anchor: centre
  size: 200
  items:
    - {name: First, Box: {size: 180}, Button: {click: Notebook.Note(first)}}
    - {name: Second, Box: {size: 180}, Button: {click: Notebook.Note(second)}})");
    // Second lies outside the window of 200 and cannot be tapped there, while First fills the
    // middle.
    EXPECT_EQ(Tap(PixelOf("Scroll/Items/Second")) + Tap(MIDDLE), "first");
    EXPECT_EQ(Swipe(MIDDLE, MIDDLE + Vec2{0, 500}), "");
    RunSeconds(2);
    EXPECT_EQ(PixelOf("Scroll/Items/Second"), MIDDLE) << "it springs back to the end";
    EXPECT_EQ(Tap(MIDDLE), "second");

    At("Scroll").Get<ScrollView>()->ScrollToStart();
    RunFrames(1);
    EXPECT_EQ(PixelOf("Scroll/Items/First"), MIDDLE);
    input.TurnWheel(MIDDLE, -3);
    RunSeconds(2);
    EXPECT_EQ(PixelOf("Scroll/Items/Second"), MIDDLE);
}

TEST_F(TapTest, ATextFieldTakesDigits) {
    Show("[{name: Field, Label: {}, TextField: {label: ., maxLength: 2}}]");
    using enum KeyCode;
    // The text goes "", "4", "4", "47", "47", "4", "40": a letter is ignored, and so is a third
    // digit. Were the 1 kept, the last Backspace would only remove that.
    for (const KeyCode key : {Backspace, Digit4, A, Digit7, Digit1, Backspace, Digit0}) Type(key);
    EXPECT_EQ(At("Field").Get<TextField>()->Text(), "40");
}

}  // namespace
