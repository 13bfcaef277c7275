#pragma once

#include "engine/scene/Component.h"
#include "framework/panels/IBack.h"

class Animator;

/// A screen drawn over the game. It rests switched off, and its closing animation ends by calling `Deactive`.
class Panel : public Component, public IBack {
public:
    static void Describe(Schema<Panel>& schema);

    /// Called at start-up by whoever holds the panel, while it is still off.
    void Init();
    /// The panel's own set-up, which registers its `Instance`.
    virtual void PostInit() = 0;

    /// `Active`, with a sound.
    virtual void Show();
    /// Starts the closing animation.
    virtual void Hide();
    virtual void Deactive();
    /// Switches it on and puts it on the back key's stack.
    virtual void Active();
    /// The interstitial that this panel asked for has closed.
    virtual void ShowAfterAd() {}
    virtual void Close() { Hide(); }
    void OnBack() override { Close(); }

    /// True until its closing animation has ended.
    bool IsOpen() const { return node->IsActive(); }
    bool IsClosing() const { return isClosing; }
    /// Open and not closing, so that its buttons still count.
    bool IsShowing() const { return IsOpen() && !isClosing; }
    /// For a routine that goes on once this panel is gone.
    Routine UntilClosed();

protected:
    /// `Hide` without the animation: the sound, and off the back key's stack.
    void TakeLeave();
    /// `Hide` without the sound and without leaving the back key's stack.
    void PlayClosing();

    Ref<Animator> ani;
    /// Set before showing, to keep the back key off until something turns it on again.
    bool overrideBack = false;

private:
    /// False for a panel that the back key never closes.
    virtual bool UsesBackKey() const { return true; }
    void SetClosing(bool value);

    bool isClosing = false;
};
