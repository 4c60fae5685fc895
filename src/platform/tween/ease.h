// The easing curves. Each maps 0 to 0 and 1 to 1, except `Punch`, which swings about 0 and returns to it.
#pragma once

namespace tolvo {

// clang-format off
enum class Ease {
    InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint, InSine, OutSine, InOutSine, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, Linear, Spring, InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, Punch,
};
// clang-format on

// `t` is clamped to 0..1.
float Eased(Ease ease, float t);

}  // namespace tolvo
