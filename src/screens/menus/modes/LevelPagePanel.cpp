/*
 * Spreads a mode's levels over pages that share one fixed set of buttons. A derived panel calls
 * `ShowLevels` to choose the mode and the first page, and each turn refills the same buttons. A
 * tapped button comes back through `OnSelected`, which closes the panel and starts the level.
 */
#include "screens/menus/modes/LevelPagePanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "engine/ui/input/Input.h"
#include "framework/flow/Controller.h"
#include "screens/menus/home/Home.h"
#include "screens/menus/modes/LevelButton.h"

namespace {

/// In pixels of the screen.
constexpr float LONGEST_TAP = 30;

}  // namespace

void LevelPagePanel::Describe(Schema<LevelPagePanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("pageText", &LevelPagePanel::pageText).Field("levelPerPage", &LevelPagePanel::levelPerPage);
    schema.Required("nextBtn", &LevelPagePanel::nextBtn).Required("prevBtn", &LevelPagePanel::prevBtn);
    schema.Operation("Next", &LevelPagePanel::Next).Operation("Previous", &LevelPagePanel::Previous);
}

void LevelPagePanel::OnLoad() {
    buttons = node->GetAllInChildren<LevelButton>();
    // `ShowPage` fills one button per level but moves on by `levelPerPage`, so a mismatch would
    // skip or repeat levels between pages.
    Require(std::ssize(buttons) == levelPerPage, "a page needs as many level buttons as levelPerPage");
}

void LevelPagePanel::ShowLevels(GameMode mode, int lastOpen) {
    currentMode = mode;
    lastOpenLevel = lastOpen;
    // Shown levels count from 1. With 12 to a page, level 12 is on page 0 and level 13 on page 1.
    current = (Controller::Instance->GetShownLevel(mode) - 1) / levelPerPage;
    ShowPage();
}

int LevelPagePanel::PageCount() const {
    // Rounds up: 12 levels make one page, 13 make two. Even 0 levels give 1, so `TurnPage` never
    // divides by zero.
    return (Controller::Instance->GetTotalLevel(currentMode) - 1) / levelPerPage + 1;
}

void LevelPagePanel::TurnPage(int step) {
    // The added page count keeps the sum from going negative, where `%` would give a negative
    // page: from page 0 of 5, a step of -1 leads to page 4.
    current = (current + step + PageCount()) % PageCount();
    ShowPage();
}

void LevelPagePanel::ShowPage() {
    nextBtn->SetActive(PageCount() > 1);
    prevBtn->SetActive(PageCount() > 1);
    pageText->SetText(fmt::format("{}/{}", current + 1, PageCount()));

    const int total = Controller::Instance->GetTotalLevel(currentMode);
    int level = levelPerPage * current;
    for (LevelButton* button : buttons) {
        ++level;
        button->node->SetActive(level <= total);
        button->SetUp(level - 1, currentMode, level == lastOpenLevel, level <= lastOpenLevel);
    }
}

void LevelPagePanel::OnFrame() {
    const std::optional<Touch> touch = Input::FirstTouch();
    // Waits for the finger to lift, so one swipe turns one page.
    if (!isUnlocked || !touch || !touch->ended) return;
    const float swipe = touch->position.x - touch->start.x;
    if (std::abs(swipe) > LONGEST_TAP) TurnPage(swipe < 0 ? 1 : -1);
}

void LevelPagePanel::OnSelected(const LevelButton& button) {
    Close();
    Controller::Instance->PlayChallenge(button.level + 1, currentMode);
}

void LevelPagePanel::Deactive() {
    Panel::Deactive();
    Home::Instance->isStarted = false;
}
