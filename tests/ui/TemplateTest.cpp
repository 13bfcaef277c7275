/*
 * Opens a panel from its template, presses its close button and waits until it is shut, twice
 * over, with the time scale at zero. The second round shows that closing leaves nothing behind
 * that would stop the panel from opening again.
 */
#include "InterfaceTest.h"
#include "engine/ui/controls/Button.h"
#include "framework/panels/Panel.h"

namespace {

class PlainPanel : public Panel {
    void PostInit() override {}
};

Registry WithPanels() {
    Registry classes;
    classes.Add<Panel>();
    classes.Add<PlainPanel>();
    return classes;
}

struct TemplateTest : InterfaceTest {
    TemplateTest() : InterfaceTest(WithPanels()) {}
};

TEST_F(TemplateTest, APanelOpensAndClosesAgainAndAgainWhileTimeStands) {
    Show("[{template: ui/panel, name: Shop, title: Common/MessageText, PlainPanel: {}}]");
    Panel& panel = *At("Shop").Get<Panel>();
    panel.Init();
    Time::SetScale(0);

    for (int round = 0; round < 2; ++round) {
        panel.Show();
        RunSeconds(0.5f);
        EXPECT_EQ(At("Shop").opacity, 1);
        EXPECT_EQ(At("Shop/Window").LocalScale(), (Vec2{1, 1}));

        const auto buttons = TapRouter::Get().TappableButtons();
        // An assertion, because the lines below index into the list.
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(buttons[0].button->AllBindings().at(0)->Name(), "PlainPanel.Close");
        Input::Get().FingerDown(1, buttons[0].point);
        Input::Get().FingerUp(1, buttons[0].point);
        RunFrames(2);
        // While it closes, the panel still counts as open but offers no button, so it cannot be
        // closed twice.
        EXPECT_TRUE(panel.IsOpen());
        EXPECT_TRUE(TapRouter::Get().TappableButtons().empty());
        RunSeconds(0.5f);
        EXPECT_FALSE(panel.IsOpen());
    }
}

}  // namespace
