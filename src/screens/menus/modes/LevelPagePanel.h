#pragma once

#include <vector>

#include "framework/flow/GameMode.h"
#include "framework/panels/Panel.h"

class Label;
class LevelButton;

/// The levels of one mode in pages, which arrows and swipes turn. It keeps the home screen busy while it is open.
class LevelPagePanel : public Panel {
public:
    static void Describe(Schema<LevelPagePanel>& schema);

    void OnSelected(const LevelButton& button);
    void Next() { TurnPage(1); }
    void Previous() { TurnPage(-1); }
    void Deactive() override;

protected:
    /// Goes to the page of the mode's current level. Levels after `lastOpen` are locked.
    void ShowLevels(GameMode mode, int lastOpen);

    /// Whether the pages are on show.
    bool isUnlocked = true;

private:
    void OnLoad() override;
    void OnFrame() override;

    int PageCount() const;
    void TurnPage(int step);
    void ShowPage();

    std::vector<Ref<LevelButton>> buttons;
    Ref<Label> pageText;
    Ref<Node> nextBtn;
    Ref<Node> prevBtn;
    int levelPerPage = 12;

    GameMode currentMode = GameMode::Block;
    int lastOpenLevel = 1;
    /// The page, counted from 0.
    int current = 0;
};
