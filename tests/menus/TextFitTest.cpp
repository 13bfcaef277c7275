/*
 * Opens the screens listed in OPENINGS in each language and window shape and measures where the
 * letters of their labels land. InkOf finds the drawn area of a label, Holds compares it with a
 * frame, and Misfits describes each label that overruns its box, its picture, its button or the
 * screen, or that shrinks too far. All measuring is done in canvas coordinates, so the limits mean
 * the same at each window size. The descriptions are gathered over the whole run and reported
 * together at the end.
 */
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Font.h"
#include "framework/flow/Controller.h"
#include "framework/flow/LevelMap.h"
#include "menus/MenuTest.h"
#include "platform/services/LocalAnalytics.h"
#include "screens/level/crates/RandomCratePanel.h"
#include "screens/level/hud/GameUI.h"
#include "screens/level/milestones/FinishChallengePanel.h"
#include "screens/level/milestones/NewChallengePanel.h"
#include "screens/level/milestones/RandomLevelPanel.h"
#include "screens/level/milestones/RatePanel.h"
#include "screens/level/prompts/ConfirmAdPanel.h"
#include "screens/level/prompts/ContinuePanel.h"
#include "screens/level/prompts/LevelRewindPanel.h"
#include "screens/level/prompts/PausePanel.h"
#include "screens/level/result/ResultPanel.h"
#include "screens/level/result/ResultPanelFail.h"
#include "screens/menus/achievements/AchievementData.h"
#include "screens/menus/achievements/AchievementPanel.h"
#include "screens/menus/counters/CoinShopPanel.h"
#include "screens/menus/counters/HeartPanel.h"
#include "screens/menus/counters/UINotEnoughCoins.h"
#include "screens/menus/daily/CoinHeartRewardPanel.h"
#include "screens/menus/daily/DailyRewardPanel.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"
#include "screens/menus/messages/MessagePanel.h"
#include "screens/menus/messages/NewGamePanel.h"
#include "screens/menus/messages/QuitPanel.h"
#include "screens/menus/messages/SmallNoticePanel.h"
#include "screens/menus/modes/FinishEndlessPanel.h"
#include "screens/menus/modes/LevelChallengePanel.h"
#include "screens/menus/modes/PlayNormalModePanel.h"
#include "screens/menus/modes/SelectLevelPanel.h"
#include "screens/menus/offers/FreePurchaseSkinPanel.h"
#include "screens/menus/offers/FreeSwordPanel.h"
#include "screens/menus/offers/RewardPanel.h"
#include "screens/menus/offers/SkinTrialPanel.h"
#include "screens/menus/offers/TrialExpriredPanel.h"
#include "screens/menus/settings/LanguagePanel.h"
#include "screens/menus/settings/SettingPanel.h"
#include "screens/menus/shop/ShopPanel.h"
#include "screens/menus/shop/SpecialSkinPromotePanel.h"
#include "screens/menus/spin/SpinPanel.h"
#include "services/ads/AdInterPanel.h"
#include "services/ads/AdProgressPanel.h"
#include "services/ads/UINoInternetPanel.h"
#include "services/social/IOSTrackingPanel.h"
#include "services/social/IOSTrackingReminderPanel.h"

namespace {

/// Room for the outline, in pixels of the reference screen.
constexpr float SLACK = 3;
/// No text shrinks below this, in pixels of the reference screen, to fit.
constexpr float SMALLEST_LETTER = 16;

/// 4:3, 16:9 and 21:9.
constexpr std::pair<int, int> SHAPES[] = {{960, 720}, {1280, 720}, {1680, 720}};

/// A screen of the game and how it is brought up, from the home screen or in a level.
struct Opening {
    // Labels the reports and the pictures. It need not be unique, but "Home" and "GameUI" are
    // compared by the test and choose what is measured.
    const char* name;
    // When set, the test makes sure that a level is loaded before the opening runs.
    bool inLevel;
    // Does nothing by default, which suits the entries that are on show without being opened.
    std::function<void()> open = [] {};
    /// How long its opening takes. Some close by themselves soon after.
    float settling = 2;
};

// Finds the first component of the type below the root. A missing one throws with its class name,
// so the report says which screen is absent.
template <class T>
T& The() {
    for (T* match : World::Get().Root().GetAllInChildren<T>()) return *match;
    throw PlaytestError(fmt::format("there is no {}", ClassNameOf(typeid(T))));
}

// Entries for the home screen come first and those in a level last. The test loads a level at the
// first entry that needs one and does not return home, so a home entry placed after it would be
// opened in the level. An entry's position also numbers its picture.
const Opening OPENINGS[] = {
    {"Home", false},
    {"SelectLevelPanel", false, [] { The<SelectLevelPanel>().SetUp(); }},
    {"LevelChallengePanel", false, [] { The<LevelChallengePanel>().SetUp(GameMode::Dungeon); }},
    {"PlayNormalModePanel", false, [] { The<PlayNormalModePanel>().SetUp(); }},
    {"ShopPanel", false, [] { The<ShopPanel>().SetUp(); }},
    // Each tab, with what is said of an item of it under the hero.
    {"ShopPanel", false,
     [] {
         The<ShopPanel>().SetUp();
         // Called directly, this counts the tabs from 0, so 1 is the second tab.
         The<ShopPanel>().ChangePage(1);
         The<ShopPanel>().PreviewSkin(7, 0);
     }},
    {"ShopPanel", false,
     [] {
         The<ShopPanel>().SetUp();
         The<ShopPanel>().ChangePage(2);
         // Skin 5 is sold for coins, so its price is among the texts measured here.
         The<ShopPanel>().PreviewSkin(5, 0);
     }},
    {"ShopPanel", false,
     [] {
         The<ShopPanel>().SetUp();
         The<ShopPanel>().ChangePage(3);
         The<ShopPanel>().PreviewSword(3);
     }},
    {"SpecialSkinPromotePanel", false, [] { The<SpecialSkinPromotePanel>().SetUp(); }},
    {"FinishEndlessPanel", false, [] { The<FinishEndlessPanel>().SetUp(""); }},
    {"AchievementPanel", false, [] { The<AchievementPanel>().SetUp(); }},
    {"SpinPanel", false, [] { The<SpinPanel>().SetUp(); }},
    {"DailyRewardPanel", false, [] { The<DailyRewardPanel>().SetUp(); }},
    {"CoinHeartRewardPanel", false, [] { The<CoinHeartRewardPanel>().SetUp({.amount = 3000}, [](bool) {}); }},
    {"SkinTrialPanel", false, [] { The<SkinTrialPanel>().SetUp(); }},
    {"FreePurchaseSkinPanel", false, [] { The<FreePurchaseSkinPanel>().SetUp(); }},
    {"FreeSwordPanel", false, [] { The<FreeSwordPanel>().SetUp(1); }},
    {"TrialExpriredPanel", false,
     [] {
         // The trial has to be stored first, as the panel tells of the skin that was on trial.
         PrefInfo::SetTrialSkin(6);
         The<TrialExpriredPanel>().SetUp();
     }},
    {"SpecialGiftPanel", false, [] { The<SpecialGiftPanel>().SetUp(GiftType::Coin); }},
    {"RewardPanel", false, [] { The<RewardPanel>().SetUp(7, true); }},
    {"CoinShopPanel", false, [] { The<CoinShopPanel>().SetUp(); }},
    {"HeartPanel", false, [] { The<HeartPanel>().SetUp(); }},
    {"UINotEnoughCoins", false, [] { The<UINotEnoughCoins>().Show(); }},
    {"SettingPanel", false, [] { The<SettingPanel>().SetUp(false); }},
    {"LanguagePanel", false, [] { The<LanguagePanel>().SetUp(false); }},
    {"QuitPanel", false, [] { The<QuitPanel>().Show(); }},
    {"MessagePanel", false, [] { The<MessagePanel>().ShowComingSoon(); }},
    {"SmallNoticePanel", false,
     [] {
         // The toast is raised by way of an achievement: its stored progress is set to 9 and then
         // checked. The shorter settling time measures the toast before it closes by itself.
         Prefs::SetInt("AchievementProgress3", 9);
         The<AchievementPanel>().Check(3);
     },
     0.5f},
    {"NewGamePanel", false, [] { The<NewGamePanel>().SetUp(); }},
    {"IOSTrackingPanel", false, [] { The<IOSTrackingPanel>().SetUp(); }},
    {"IOSTrackingReminderPanel", false, [] { The<IOSTrackingReminderPanel>().SetUp(); }},
    {"AdInterPanel", false, [] { The<AdInterPanel>().Show(); }},
    {"AdProgressPanel", false, [] { The<AdProgressPanel>().Show(); }},
    {"UINoInternetPanel", false, [] { The<UINoInternetPanel>().SetUp(); }},
    {"GameUI", true},
    {"ContinuePanel", true, [] { The<ContinuePanel>().SetUp([](bool) {}); }},
    {"ConfirmAdPanel", true, [] { The<ConfirmAdPanel>().SetUp([](bool) {}, true); }},
    {"PausePanel", true, [] { The<PausePanel>().SetUp(); }},
    {"SettingPanel", true, [] { The<SettingPanel>().SetUp(true); }},
    {"LevelRewindPanel", true, [] { The<LevelRewindPanel>().SetUp(12, 9); }, 0.5f},
    {"ResultPanel", true, [] { The<ResultPanel>().SetUp(12, 1250, 3); }},
    {"ResultPanelFail", true, [] { The<ResultPanelFail>().SetUp(12); }},
    {"RandomCratePanel", true, [] { The<RandomCratePanel>().SetUp(); }},
    {"FinishChallengePanel", true, [] { The<FinishChallengePanel>().SetUp(GameMode::Dungeon); }},
    {"NewChallengePanel", true, [] { The<NewChallengePanel>().SetUp(GameMode::Dungeon); }},
    {"RandomLevelPanel", true, [] { The<RandomLevelPanel>().SetUp(); }},
    {"RatePanel", true, [] { The<RatePanel>().SetUp(); }},
};

/// Where a label's letters are drawn, on the canvas, from the top of the highest to the foot of the lowest.
Rect InkOf(Label& label, const Affine& toCanvas) {
    // Glyph areas are asked for at this one size and scaled by size / 64, so a letter of size 32
    // gets half the measured area.
    constexpr int MEASURED_AT = 64;
    std::optional<Rect> ink;
    for (const auto& [symbol, pen, size] : label.Block().Letters()) {
        // A sprite has no glyph to measure, so it is taken as a square with sides of size *
        // SPRITE_SIZE, starting at the pen and centred on the middle height of the line.
        Rect letter = Rect::Around(pen + Vec2{size * TextBlock::SPRITE_SIZE / 2, size * TextBlock::MIDDLE},
                                   Vec2{1, 1} * size * TextBlock::SPRITE_SIZE);
        if (!symbol->sprite) {
            const Rect area = Font::Get().GlyphFor(symbol->character, MEASURED_AT, 0).area;
            letter = {pen + area.min * (size / MEASURED_AT), pen + area.max * (size / MEASURED_AT)};
        }
        // Taking the bounds after the transform gives an upright rectangle even for a label that
        // is turned or scaled.
        const Rect placed = toCanvas.Bounds(letter);
        // The first letter starts the area. Starting from an empty rectangle would wrongly draw
        // the origin into it.
        ink = ink ? ink->Including(placed.min).Including(placed.max) : placed;
    }
    return ink.value_or(Rect{});
}

// Tells whether the inner area lies within the outer one, edges included, with SLACK to spare on
// each side. A box from 100 to 200 thus accepts ink from 97 to 203.
bool Holds(const Rect& outer, const Rect& inner) {
    const Rect room = outer.Grown(SLACK);
    return room.min.x <= inner.min.x && room.min.y <= inner.min.y && inner.max.x <= room.max.x &&
           inner.max.y <= room.max.y;
}

}  // namespace

// The values file is written in the constructor, before the test body makes its first launch.
class TextFitTest : public MenuTest {
protected:
    /// Keeps interstitials from covering the end of a level.
    TextFitTest() { Write(LocalAnalytics::VALUES_FILE, R"({"AdConfig": {"AdSetting_level": "999,999,999,999,999"}})"); }

    /// What went wrong with the labels that are on show below a screen.
    std::vector<std::string> Misfits(const Node& screen, std::string_view where) {
        // The screen must lie below a canvas, as the result is used without a check.
        const Node& canvas = *screen.GetInParents<Canvas>()->node;
        // Undoes the canvas's own transform, so that areas come out in canvas units whatever the
        // window size.
        const Affine fromCanvas = canvas.Transform().Inverse();
        // Works only for nodes with a Box; callers check for one first, except on the canvas.
        const auto areaOf = [&](const Node& node) {
            return (fromCanvas * node.Transform()).Bounds(node.Get<Box>()->Area());
        };
        std::vector<std::string> misfits;
        screen.ForEach<Label>([&](Label& label) {
            // Hidden or empty labels show nothing that could misfit, and without a Box there is no
            // area to compare with.
            if (!label.node->IsLive() || label.Text().empty() || !label.node->Get<Box>()) return;
            const Affine toCanvas = fromCanvas * label.node->Transform();
            const Rect ink = InkOf(label, toCanvas);
            // The height at which letters really appear: the font size, times the shrinking done
            // to fit, times the vertical scale of the nodes. Size 40 shrunk by half on an unscaled
            // node gives 20, which passes the limit of 16.
            const float letter = label.size * label.Block().Scale() * toCanvas.yAxis.Length();
            // Scaled to nothing, it waits to pop up.
            if (letter < 1) return;
            std::vector<std::string> faults;
            if (!Holds(areaOf(*label.node), ink)) faults.push_back("spills out of its box");
            const Rect screenArea = areaOf(canvas);
            // Ink entirely outside the screen is accepted, as such a label may be waiting to slide
            // in. The fault is ink that is cut by the edge.
            if (screenArea.Overlaps(ink) && !Holds(screenArea, ink)) faults.push_back("leaves the screen");
            // The picture that the label is drawn on, and the button that it names, if it lies on them.
            const Rect own = areaOf(*label.node);
            const Node* backdrop = nullptr;
            const Node* button = nullptr;
            // Climbs from the label until the first picture that it lies on, or the canvas. A
            // button further out than that picture is not considered.
            for (const Node* above = label.node->Parent(); above && above != &canvas && !backdrop;
                 above = above->Parent()) {
                // An ancestor counts only if the centre of the label's box lies on it, so a
                // caption placed beside its icon is not held to the icon's area.
                if (!above->Get<Box>() || !areaOf(*above).Contains(own.Centre())) continue;
                // Both questions are put to the same node, so a button with a picture of its own
                // serves as button and as backdrop.
                if (above->Get<Button>()) button = above;
                if (above->Get<Image>()) backdrop = above;
            }
            // Either may be missing, in which case it is passed over.
            for (const Node* frame : {backdrop, button})
                if (frame && !Holds(areaOf(*frame), ink)) faults.push_back(fmt::format("spills past {}", frame->name));
            if (letter < SMALLEST_LETTER) faults.push_back(fmt::format("shrinks to {:.0f} pixels", letter));
            // One label can have several faults, and each becomes an entry of its own with the
            // place, the parent, the name and the text.
            for (const std::string& fault : faults)
                misfits.push_back(fmt::format("{}: {}/{} \"{}\" {}", where, label.node->Parent()->name,
                                              label.node->name, label.Text(), fault));
        });
        return misfits;
    }
};

TEST_F(TextFitTest, EveryLabelOfEveryScreenFitsItsBoxInEveryLanguageAndShape) {
    std::vector<std::string> misfits;
    for (const char* language : Localization::LANGUAGES) {
        // Each language gets its own launch, since the preference has to be stored before the game
        // starts.
        LaunchAt(40, fmt::format(R"(pref Language "{}")", language));
        // Taken by reference because the picture number is the distance of this element from the
        // start of OPENINGS; a copy would break that. The number also keeps the four ShopPanel
        // entries from overwriting each other's pictures.
        for (const Opening& opening : OPENINGS) {
            // Loads the level for the first entry that needs it and again if it has gone since;
            // otherwise the entries share it.
            if (opening.inLevel && !LevelMap::Loaded()) StartFixtureLevel("yard", 12);
            opening.open();
            // Waits once for each opening. The shapes that follow measure the same open screen,
            // adding two frames each.
            game.Wait(opening.settling);
            for (const auto& [width, height] : SHAPES) {
                Screen::Resize(width, height);
                // Gives the layout time to follow the new window size before anything is measured.
                game.RunFrames(2);
                // To look at them all: a folder for a picture of each screen as it is measured.
                if (const char* folder = std::getenv("TOVALIN_FIT_SHOTS"))
                    game.Shot(fmt::format("{}/{:02}_{}_{}_{}.png", folder, &opening - OPENINGS, opening.name, language,
                                          width));
                const std::string where = fmt::format("{} in {} at {}x{}", opening.name, language, width, height);
                const std::string_view name = opening.name;
                // Measures whatever panel is open, not just the one named, so a panel that comes
                // up along with it is covered too. The level's own GameUI counts only in its own
                // entry, or it would be reported again with each panel above it.
                std::vector<const Node*> screens;
                for (const Panel* panel : FindAll<Panel>())
                    if (panel->IsOpen() && (panel != GameUI::Instance.Get() || name == "GameUI"))
                        screens.push_back(panel->node);
                // Home is added by hand for its own entry, as the search above collects open
                // panels.
                if (name == "Home") screens.push_back(Home::Instance->node);
                // Without this an opening that shows nothing would pass, having no labels to
                // fault.
                if (screens.empty()) misfits.push_back(where + ": is not open");
                for (const Node* screen : screens)
                    std::ranges::move(Misfits(*screen, where), std::back_inserter(misfits));
            }
            // Clears the stage so that the next entry is measured alone. GameUI stays, as the
            // level goes on.
            for (Panel* panel : FindAll<Panel>())
                if (panel->IsOpen() && panel != GameUI::Instance.Get()) panel->Deactive();
            // The next screen opens and settles at 1280x720 again, rather than in the last shape
            // measured.
            Screen::Resize(1280, 720);
            game.RunFrames(2);
        }
    }
    // Each misfit becomes a failure that does not stop the test, so a single run lists them all.
    for (const std::string& misfit : misfits) ADD_FAILURE() << misfit;
}
