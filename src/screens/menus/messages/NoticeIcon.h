#pragma once

#include "engine/scene/Component.h"

class Image;

/// The badge on a button that has something to offer. It can drop into place first, and then it pulses.
class NoticeIcon : public Component {
public:
    static void Describe(Schema<NoticeIcon>& schema);

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnFrame() override;

    void Open();
    void Pulse();

    bool useOpenningEffect = false;
    bool useEffect = true;

    Ref<Image> icon;
    Color c;
    float a = 0;
    float scale = 1;
};
