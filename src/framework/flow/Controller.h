#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "framework/flow/GameMode.h"

class AdPanel;

/// Brings the main scene up, and is the one door from the menus into a level and from a level back home.
class Controller : public Component {
public:
    static inline Ref<Controller> Instance;
    /// The title of each `GameMode`, in the current language.
    static inline std::array<std::string, 7> MODE_NAMES = {
        "NORMAL MODE", "TREASURE MODE", "TOWER MODE", "BLOCK MODE", "SWORD MODE", "IQ", "IQ"};
    /// For each challenge mode, the main levels whose clearing opens five more of its levels.
    static constexpr std::array<std::array<int, 11>, 4> levelChallengeUnlock = {{
        {12, 18, 24, 30, 36, 42, 48, 54, 9999, 9999, 9999},
        {9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999},
        {9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999},
        {9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999},
    }};

    static void Describe(Schema<Controller>& schema);

    static const std::string& ModeName(GameMode mode) { return MODE_NAMES[static_cast<size_t>(mode)]; }

    /// Leaves the menus for a level, or says that it is still to come.
    void PlayChallenge(int level, GameMode mode);
    void PrepareLevel(int level, GameMode mode);
    void SetUpHome();
    void SetUp() { SetUpHome(); }
    /// The home screen has been shown, and the title picture over it is gone.
    bool HasStartedUp() const { return backHomeCount > 0 && !loadingObj->IsActive(); }

    int GetTotalLevel(GameMode mode) const;
    /// The highest unlocked level that the mode has.
    int GetShownLevel(GameMode mode) const;
    /// The number of cleared main levels.
    int GetMaxNormalLevel() const;
    /// How many levels of a challenge mode are open; 0 for any other mode.
    int GetMaxLevel(GameMode currentMode) const;
    /// The row of `levelChallengeUnlock` in which a main level is a threshold, or -1. `index` is its column.
    int IsAtUnlockLevel(int currentLevel, bool& isFirst, int& index) const;

    void OnLanguageChanged();
    /// The hook through which a language could ask for a look of its own for text. None does.
    template <class Material>
    static Material GetMaterial(Material /*current*/, Material defaultMat) {
        return defaultMat;
    }

    // For developers.
    void QuickSkip();
    void ShowLoading();
    Routine DoCapture2();

    bool isTest = false;
    bool testLevel = false;
    /// Rewards are granted without an ad.
    bool testAD = false;
    int backHomeCount = 0;

private:
    void OnCreate() override;

    void ApplyFirstRunRules();
    void CountSession();
    Routine DoSetUp();
    Routine DoStartLevel(int level, GameMode mode);
    Routine DoShowLoading();

    Ref<Node> loadingObj;
    Ref<Node> loading;
    Ref<AdPanel> adPanel;
    std::vector<int> captureLevels;
};
