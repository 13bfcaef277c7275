/*
 * Keeps open panels in order of opening and passes the back key to the last one, subject to a lock
 * after opening and a pause between presses.
 */
#include "framework/panels/BackButtonController.h"

#include "engine/core/Log.h"
#include "engine/ui/input/Input.h"
#include "framework/panels/IBack.h"

namespace {

constexpr float LOCK_AFTER_OPENING = 1;

}  // namespace

void BackButtonController::Register(IBack& panel, bool setBackManually) {
    Component& entry = dynamic_cast<Component&>(panel);
    // A panel already on the stack keeps its place and does not start the lock again.
    if (std::ranges::find(stack, &entry, &Ref<Component>::Get) != stack.end()) return;
    Log::Info("REG: {} ({})", entry.node->name, entry.ClassName());
    stack.emplace_back(&entry);
    canBack = false;
    if (!setBackManually) CallLater(&BackButtonController::SetBack, LOCK_AFTER_OPENING);
}

void BackButtonController::UnRegister(IBack& panel) {
    if (!stack.empty() && stack.back() == dynamic_cast<Component*>(&panel)) stack.pop_back();
}

void BackButtonController::Back() {
    if (stack.empty()) return;
    IBack* top = dynamic_cast<IBack*>(stack.back().Get());
    // Removed before `OnBack`, so a panel that unregisters itself while closing finds another on
    // top and removes nothing.
    stack.pop_back();
    // Null if the panel was destroyed while on the stack; that press then closes nothing.
    if (top) top->OnBack();
}

void BackButtonController::OnFrame() {
    if (canBack && timer <= 0 && Input::WentDown(KeyCode::Back)) {
        Back();
        timer = timeBetweenBack;
    } else if (timer > 0) {
        timer -= Time::Delta();
    }
}
