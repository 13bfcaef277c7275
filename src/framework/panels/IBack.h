#pragma once

/// Something that the back key can close.
class IBack {
public:
    virtual void OnBack() = 0;

protected:
    ~IBack() = default;
};
