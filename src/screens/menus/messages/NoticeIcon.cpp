/*
 * Animates a badge frame by frame, first with an optional opening that fades it in while it
 * shrinks from double size, then with a pulse around its normal size. The opening clears its own
 * flag when done, which hands the next frame to the pulse.
 */
#include "screens/menus/messages/NoticeIcon.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"

namespace {

constexpr float OPENING_SCALE = 2;
constexpr float OPENING_EASING = 0.07f;
constexpr float OPENED_ALPHA = 0.99f;
constexpr float PULSE_DEPTH = 1 / 14.0f;
constexpr float PULSE_STEP = PI / 20;

}  // namespace

void NoticeIcon::Describe(Schema<NoticeIcon>& schema) {
    schema.Field("useOpenningEffect", &NoticeIcon::useOpenningEffect).Field("useEffect", &NoticeIcon::useEffect);
}

void NoticeIcon::OnLoad() {
    Require(node->Get<Image>(), "needs an Image");
}

void NoticeIcon::OnCreate() {
    icon = node->Get<Image>();
    c = icon->color.WithAlpha(0);
    scale = useOpenningEffect ? OPENING_SCALE : 1;
}

void NoticeIcon::OnFrame() {
    if (useOpenningEffect) {
        Open();
    } else if (useEffect) {
        Pulse();
    }
}

// The gap to full alpha shrinks by 7% a frame, so it takes about 64 frames to pass 0.99.
void NoticeIcon::Open() {
    icon->color = c;
    c.a = Lerp(c.a, 1, OPENING_EASING);
    node->SetLocalScale(scale);
    scale = Lerp(scale, 1, OPENING_EASING);
    if (c.a > OPENED_ALPHA) useOpenningEffect = false;
}

void NoticeIcon::Pulse() {
    node->SetLocalScale(scale);
    scale = 1 + std::sin(a) * PULSE_DEPTH;
    // One wave takes 40 frames; wrapping keeps the angle small.
    a = std::fmod(a + PULSE_STEP, 2 * PI);
}
