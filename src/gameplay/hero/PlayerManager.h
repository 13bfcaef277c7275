#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class PlayerController;

/// The heroes of a level, on the root of its content. It passes the controls on to the selected one, keeps the camera
/// on it, runs the magnet that they share, and ends the level when all are done.
class PlayerManager : public Component {
public:
    static inline Ref<PlayerManager> Instance;

    static void Describe(Schema<PlayerManager>& schema);

    // For the selected hero.
    void LeftDown();
    void RightDown();
    void LeftUp();
    void RightUp();
    void Stop();
    void JumpDown();
    void Attack();

    /// Selects the next hero.
    void Switch();
    /// Shows more of the level, with the camera standing still.
    void Zoom(bool isZoom);
    /// Ends the level if every hero stands in its door.
    void Check();
    /// Every hero cheers.
    void Joy();
    /// Starts the magnet's time afresh, whatever the argument.
    void SetMagnet(bool active);
    void EquipMagnet(bool isEquip);
    void UpdateSkin();

    /// For a hero who died with no heart left. All who wait share one question, and a yes brings them all back.
    void OfferContinue(PlayerController& hero);
    bool IsAwaitingAnswer() const { return isAwaitingAnswer; }

    /// Unless content lists them, all heroes below this node, by id.
    std::vector<Ref<PlayerController>> players;
    /// Set from `OnCreate` on.
    Ref<PlayerController> selectedPlayer;
    bool isFollow = true;

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    int SelectedIndex() const { return index % static_cast<int>(players.size()); }
    void Select();
    void FollowHero();
    void StartMagnet(int seconds);
    void RunMagnet();
    void AskToContinue();
    void OnContinueAnswer(bool isYes);

    /// From the hero to the middle of a 16:9 view.
    Vec2 offset{0, -1};
    AudioClip switchSFX;

    int index = 0;
    /// The part of the way that the camera goes in a step.
    float speed = 0.2f;
    float magnetTime = 0;
    /// The whole seconds of magnet time that were last saved and shown.
    int lastTime = -1;
    bool isMagnetActive = false;
    std::vector<Ref<PlayerController>> fallen;
    bool isAwaitingAnswer = false;
};
