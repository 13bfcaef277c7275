/*
 * Measures how long panels take to appear, both by tapping buttons after a launch and by switching
 * them on directly, and what closed panels cost a running frame. The first two look for the
 * longest frame, the last for the fastest, in which chance disturbances count least.
 */
#include <gtest/gtest.h>

#include <set>

#include "DrawnGame.h"
#include "Measure.h"
#include "engine/content/Builder.h"
#include "framework/panels/Panel.h"
#include "framework/panels/PanelManager.h"

namespace {

std::vector<Ref<Panel>> AllPanels() {
    return World::Get().Root().GetAllInChildren<Panel>();
}

TEST(PanelBench, FirstOpening) {
    Worst opening;
    // This game only lends its list of buttons and is gone after the line. The set below drops
    // repeated names, so each is tapped once.
    const std::vector<std::string> buttons = DrawnGame().game.Buttons();
    for (const std::string& button : std::set(buttons.begin(), buttons.end())) {
        // A fresh game for each button, as a panel opened earlier could leave its pictures ready
        // for the next.
        DrawnGame drawn;
        opening.Note(drawn.LongestFrameAfter([&] { drawn.game.Tap(button); }), button);
    }
    opening.Report("panels: ms to open from the home screen", 50);
}

TEST(PanelBench, FirstShowing) {
    Worst showing;
    DrawnGame drawn;
    drawn.game.Start(GameMode::Block, 9);
    drawn.Draw();
    for (const Ref<Panel>& panel : AllPanels()) {
        // A panel that is already open has been drawn, so it has no first showing left to measure.
        if (panel->IsOpen()) continue;
        showing.Note(drawn.LongestFrameAfter([&] { panel->node->SetActive(true); }), panel->ClassName());
        // Off again, so that the next panel's frames do not include this one.
        panel->node->SetActive(false);
    }
    showing.Report("panels: ms to switch on and draw for the first time", 50);
}

TEST(PanelBench, SwitchedOff) {
    DrawnGame drawn;
    drawn.game.Start(GameMode::Block, 9);
    const auto fastestFrame = [&] {
        double fastest = INFINITY;
        for (int i = 0; i < FramesIn(20); ++i) {
            fastest = std::min(fastest, SecondsOf([&] {
                                   drawn.game.RunFrames(1);
                                   drawn.Draw();
                               }));
        }
        return fastest;
    };
    // Has to be measured before the copies are added, as they stay until the game ends.
    const double usual = fastestFrame();
    // Ten copies of five panels make the fifty.
    for (int copy = 0; copy < 10; ++copy) {
        for (const char* panel : {"shop", "select_level", "achievements", "spin", "result"}) {
            Builder::BuildOff(Blueprint::LoadScene(fmt::format("panels/{}", panel)), *PanelManager::Instance->node);
        }
    }
    // If the frame took 2 ms before, it may take 2.2 ms with the copies.
    Report("panels: a frame with fifty more switched off, against one without", fastestFrame() / usual, 1.1);
}

}  // namespace
