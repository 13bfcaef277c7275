#pragma once

class BatchList;

/// Puts frames on a window, which must outlive it.
class Painter {
public:
    struct Size {
        int width, height;
    };

    virtual ~Painter() = default;

    /// The window's size in pixels, which on a dense display is more than its size in points.
    virtual Size OutputSize() const = 0;
    virtual void Show(const BatchList& frame) = 0;
    /// What the window showed, or the pixels behind it, may be lost, as when it is uncovered or resized: the next frame
    /// is painted and shown whole.
    virtual void Expose() {}
};
