/*
 * Turns presses of the on-screen buttons into orders for the heroes, and runs the first level's
 * tutorial on the same buttons. A press of a direction only raises a held flag, which OnFrame
 * repeats as a move each frame until the release; jump and attack are passed on at once. The
 * tutorial is a chain of routines, and each lesson raises a flag and waits until a button handler,
 * or a monster's death, clears it. ShowSwitchZoom is the common starting point: it stops the
 * routines, lowers those flags and restores the normal buttons.
 */
#include "gameplay/hero/OnScreenKeyHandler.h"

#include "engine/content/Schema.h"
#include "framework/motion/Easing.h"
#include "gameplay/hero/IOnInteract.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"

namespace {

// Where in the first level the tutorial stops the hero.
constexpr float FIGHT_X = -1.55f;
constexpr float JUMP_X = 2.85f;
constexpr Pulse BUTTON_PULSE{1.0f / 15, PI / 30};

/// Does nothing between levels.
void Forward(void (PlayerManager::*order)()) {
    if (PlayerManager* roster = PlayerManager::Instance) (roster->*order)();
}

void SetActive(std::initializer_list<Node*> nodes, bool active) {
    for (Node* each : nodes) each->SetActive(active);
}

Routine UntilHeroReaches(float x) {
    // The selected hero is looked up again at every test, so a change of hero during the wait is
    // followed. Without a PlayerManager the test stays false and the wait goes on.
    return Until([x] { return PlayerManager::Instance && PlayerManager::Instance->selectedPlayer->GetPos().x >= x; });
}

/// `isWaiting` must outlive the routine.
Routine PulseWhile(Ref<Node> button, const bool* isWaiting) {
    // The flag is tested before the first Advance, so one that is already down leaves the button
    // untouched. The button keeps the look of the last Advance when the loop ends.
    for (Pulse pulse = BUTTON_PULSE; *isWaiting; co_await NextFrame()) pulse.Advance(*button);
}

}  // namespace

void OnScreenKeyHandler::Describe(Schema<OnScreenKeyHandler>& schema) {
    using Self = OnScreenKeyHandler;
    schema.Required("touchFilter", &Self::touchFilter)
        .Required("leftBtn", &Self::leftBtn)
        .Required("rightBtn", &Self::rightBtn)
        .Required("jumpBtn", &Self::jumpBtn)
        .Required("useBtn", &Self::useBtn)
        .Required("attackBtn", &Self::attackBtn)
        .Required("teamBtns", &Self::teamBtns)
        .Required("moveTextObj", &Self::moveTextObj)
        .Required("moveTextObj2", &Self::moveTextObj2)
        .Required("moveTextObj3", &Self::moveTextObj3)
        .Required("attackTextObj", &Self::attackTextObj)
        .Required("getKeyTut", &Self::getKeyTut)
        .Required("jumpTextObj", &Self::jumpTextObj)
        .Required("finalTutObj", &Self::finalTutObj);
    // LeftDown and RightDown are not offered here, because OnFrame calls them while a direction is
    // held.
    schema.Operation("OnLeftDown", &Self::OnLeftDown)
        .Operation("OnRightDown", &Self::OnRightDown)
        .Operation("LeftUp", &Self::LeftUp)
        .Operation("RightUp", &Self::RightUp)
        .Operation("JumpDown", &Self::JumpDown)
        .Operation("Attack", &Self::Attack)
        .Operation("Use", &Self::Use);
}

void OnScreenKeyHandler::OnCreate() {
    Instance = this;
    Clear();
}

void OnScreenKeyHandler::Clear() {
    isActive = true;
    isLeftDown = isRightDown = false;
}

// The buttons

void OnScreenKeyHandler::OnFrame() {
    // Left wins while both are held. When it is released, a right button that is still held takes
    // over on the next frame.
    if (isLeftDown) {
        LeftDown();
    } else if (isRightDown) {
        RightDown();
    }
}

void OnScreenKeyHandler::OnLeftDown() {
    if (!isActive) return;
    // Sent once for each press, ahead of the moves that OnFrame repeats.
    Forward(&PlayerManager::Stop);
    isLeftDown = true;
}

void OnScreenKeyHandler::OnRightDown() {
    if (!isActive) return;
    Forward(&PlayerManager::Stop);
    isRightDown = true;
}

void OnScreenKeyHandler::LeftDown() {
    if (!isActive) return;
    // Either direction ends the wait, in the moving lesson and again in the fetching lesson, which
    // shares this flag.
    isMoveTut = false;
    Forward(&PlayerManager::LeftDown);
}

void OnScreenKeyHandler::RightDown() {
    if (!isActive) return;
    isMoveTut = false;
    Forward(&PlayerManager::RightDown);
}

// Works even with isActive off, so a hold that began earlier can still end.
void OnScreenKeyHandler::LeftUp() {
    isLeftDown = false;
    Forward(&PlayerManager::LeftUp);
}

void OnScreenKeyHandler::RightUp() {
    isRightDown = false;
    Forward(&PlayerManager::RightUp);
}

void OnScreenKeyHandler::JumpDown() {
    if (!isActive) return;
    // Hide also removes the final text, so it runs only for the jump that the tutorial waits for.
    // Later jumps leave that text up.
    if (std::exchange(isJumpTut, false)) Hide();
    Forward(&PlayerManager::JumpDown);
}

void OnScreenKeyHandler::Attack() {
    if (!isActive) return;
    attackTut = false;
    Forward(&PlayerManager::Attack);
}

void OnScreenKeyHandler::Use() {
    if (PlayerManager::Instance) PlayerManager::Instance->selectedPlayer->Open();
    // The cast gives null when nothing is registered, and then only the hero's gesture happens.
    if (auto* listenner = dynamic_cast<IOnInteract*>(currentListenner.Get())) listenner->OnUse();
}

void OnScreenKeyHandler::RegisterInteract(IOnInteract& listenner) {
    currentListenner = dynamic_cast<Component*>(&listenner);
    ShowUseButton(true);
}

void OnScreenKeyHandler::UnRegisterInteract(IOnInteract& listenner) {
    // Forgets the listener only if it is still this one; a newer one stays registered.
    if (currentListenner == dynamic_cast<Component*>(&listenner)) currentListenner = nullptr;
    ShowUseButton(false);
}

void OnScreenKeyHandler::ShowUseButton(bool isShown) {
    useBtn->SetActive(isShown);
    attackBtn->SetActive(!isShown);
}

// The layouts

void OnScreenKeyHandler::ShowSwitchZoom() {
    // Lowered flags look like finished lessons, so a tutorial left running would go on to its next
    // one.
    StopAllRoutines();
    isMoveTut = attackTut = monsterDieTut = isJumpTut = false;
    Hide();
    SetActive({moveTextObj2, moveTextObj3, getKeyTut}, false);
    SetActive({leftBtn, rightBtn, jumpBtn}, true);
    teamBtns->SetActive(PlayerManager::Instance && PlayerManager::Instance->players.size() > 1);
    ShowUseButton(false);
    // These are the two buttons that pulse, and a stopped pulse may leave them at an odd size.
    rightBtn->SetLocalScale(1);
    attackBtn->SetLocalScale(1);
}

void OnScreenKeyHandler::Hide() {
    SetActive({touchFilter, moveTextObj, attackTextObj, jumpTextObj, finalTutObj}, false);
}

void OnScreenKeyHandler::Highlight(std::initializer_list<Node*> nodes) {
    const auto raise = [](Node& each) {
        // The filter goes to the end first and the nodes after it, so they finish above it. Among
        // 10 siblings the filter moves to index 9, and the first node raised then pushes it down
        // to 8.
        each.SetSiblingIndex(each.Parent()->ChildCount() - 1);
        each.SetActive(true);
    };
    raise(*touchFilter);
    for (Node* each : nodes) raise(*each);
}

// The tutorial

void OnScreenKeyHandler::ShowMoveTut() {
    ShowSwitchZoom();
    // Must follow ShowSwitchZoom, which would stop this routine too.
    Start(DoTutorial());
}

Routine OnScreenKeyHandler::DoTutorial() {
    co_await DoTeachMoving();
    co_await DoTeachAttacking();
    co_await DoTeachFetching();
    co_await DoTeachJumping();
    finalTutObj->SetActive(true);
}

Routine OnScreenKeyHandler::DoTeachMoving() {
    SetActive({leftBtn, jumpBtn, attackBtn}, false);
    Highlight({rightBtn, moveTextObj, moveTextObj2});
    isMoveTut = true;
    co_await PulseWhile(rightBtn, &isMoveTut);

    SetActive({moveTextObj2, touchFilter}, false);
    co_await UntilHeroReaches(FIGHT_X);
    // The button may still be held when it is hidden. Without this, isRightDown would stay set and
    // OnFrame would keep the hero running.
    RightUp();
    SetActive({rightBtn, moveTextObj}, false);
}

Routine OnScreenKeyHandler::DoTeachAttacking() {
    Highlight({attackBtn, attackTextObj});
    // Both are raised before the first wait, because the first blow may already kill the monster.
    // Raised later, monsterDieTut would miss that death and the second wait would not end.
    attackTut = monsterDieTut = true;
    co_await PulseWhile(attackBtn, &attackTut);

    touchFilter->SetActive(false);
    co_await PulseWhile(attackBtn, &monsterDieTut);
    attackBtn->SetLocalScale(1);
    attackTextObj->SetActive(false);
}

Routine OnScreenKeyHandler::DoTeachFetching() {
    Highlight({rightBtn, getKeyTut});
    isMoveTut = true;
    while (isMoveTut) co_await NextFrame();

    touchFilter->SetActive(false);
    co_await UntilHeroReaches(JUMP_X);
    RightUp();
    getKeyTut->SetActive(false);
}

Routine OnScreenKeyHandler::DoTeachJumping() {
    // The right button stays on from the lesson before, so that he can run and jump; the left one
    // comes back with ShowSwitchZoom.
    Highlight({jumpBtn, jumpTextObj});
    isJumpTut = true;
    while (isJumpTut) co_await NextFrame();
}
