#pragma once

#include "engine/scene/Component.h"
#include "framework/flow/GameMode.h"

class LevelManager;
class ParticleSystem;

/// Starts a level, ends it as won or lost, and leads on from there. It holds what the hero, the pickups and the
/// end-of-level panels share about the running level.
class GameController : public Component {
public:
    /// Minutes per heart in `CheckHeart`.
    static constexpr int REFILLTIME = 30;
    static constexpr int NONE = -1;

    static inline Ref<GameController> Instance;
    /// A level has been won or skipped, and that is saved.
    static inline Event<> onLevelCleared;

    static void Describe(Schema<GameController>& schema);

    void Init();
    /// Starts or restarts a level. When it cannot be loaded, the player is back on the home screen.
    void SetUp(int level, GameMode mode, bool isFromMenu = false, bool delay = false);
    /// The loading half of `SetUp`. False when the level cannot be loaded.
    bool PrepareLevel(int level, GameMode mode);
    /// Hides the in-level interface and the level.
    void Clear();

    // Only the first end of a level counts.
    void FinishLevel();
    void GameOver();
    void DropEarnings() { currentEarnedCoin = currentEarnedGem = 0; }

    void NextLevel();
    /// Starts the level at which the player stands in the main mode.
    void PlayNormalMode();
    void Retry();
    /// Goes to the home screen.
    void Close();
    void ToLevelMenu();
    /// Starts the next level without passing this one.
    void QuickSkip();
    /// Counts a failed level as passed, pays a little and goes on.
    void QuickSkip2();

    void OnChanged();
    /// Refills hearts by the time since the last death, up to 3.
    void CheckHeart();
    void ActiveUI();
    void ZoomInCharacter(Ref<Node> t);
    Routine DoDelayedHome();
    /// Sets the answer mode back by some levels and starts there.
    Routine DoRewind();

    Ref<LevelManager> levelManager;
    int currentLevel = 0;
    GameMode currentMode = GameMode::Block;
    /// Counts the starts of a level, which tells one try from the next.
    int attempt = 0;
    int currentEarnedCoin = 0;
    int currentEarnedGem = 0;
    /// The sword that is lent for this level.
    int trialSword = NONE;
    /// The skin of the prisoner who was freed in this level.
    int rescueID = NONE;
    /// The level was skipped for an ad.
    bool isInstantWin = false;
    bool canClaimQuestBonus = false;
    bool isLevelDone = false;
    /// The level was cleared before, so its coins count 1 each.
    bool isReplayLevel = false;
    bool isPlayRandom = false;

private:
    void OnCreate() override;

    /// Gives the level its stars and unlocks the next. True for a first clear.
    bool RecordClear();
    bool IsLastOpenChallengeLevel() const;
    void SetUpControls(int level);
    void GoHome();
    Routine DoRatePrompt();

    Ref<ParticleSystem> ps;
    /// What is seen behind a level, and only then.
    Ref<Node> backdrop;
};
