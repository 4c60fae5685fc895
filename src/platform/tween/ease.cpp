/*
 * Turns linear progress into eased progress by picking a curve, mostly one of GLM's. The ends are
 * answered before the switch, so the curves only see values strictly between 0 and 1 and need no
 * guards of their own.
 */
#include "platform/tween/ease.h"

#include <glm/gtx/easing.hpp>

#include "platform/base/math.h"

namespace tolvo {
namespace {

// Arrives early, then rings down onto 1.
float Spring(float t) {
    // The factor (1 - t) makes the curve land exactly on 1, while the cosine carries it past on
    // the way: at t = 0.5 the result is about 1.04.
    return 1 - std::exp(-5 * t) * (1 - t) * std::cos(4.5f * kPi * t * t);
}

float Punch(float t) {
    // Three full sine swings under a decay. The 1.5 makes up for that decay, so the first peak,
    // near t = 0.07, comes to about 1.
    return std::exp2(-6 * t) * (1 - t) * std::sin(3 * kTau * t) * 1.5f;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Written as a negation so that a NaN also lands here.
    if (!(t > 0)) return 0;
    if (t >= 1) return ease == Ease::Punch ? 0 : 1;
    switch (ease) {
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InQuart: return glm::quarticEaseIn(t);
        case Ease::OutQuart: return glm::quarticEaseOut(t);
        case Ease::InOutQuart: return glm::quarticEaseInOut(t);
        case Ease::InQuint: return glm::quinticEaseIn(t);
        case Ease::OutQuint: return glm::quinticEaseOut(t);
        case Ease::InOutQuint: return glm::quinticEaseInOut(t);
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InExpo: return glm::exponentialEaseIn(t);
        case Ease::OutExpo: return glm::exponentialEaseOut(t);
        case Ease::InOutExpo: return glm::exponentialEaseInOut(t);
        case Ease::InCirc: return glm::circularEaseIn(t);
        case Ease::OutCirc: return glm::circularEaseOut(t);
        case Ease::InOutCirc: return glm::circularEaseInOut(t);
        case Ease::Linear: return t;
        case Ease::Spring: return Spring(t);
        case Ease::InBounce: return glm::bounceEaseIn(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
        // Two half-size bounces that meet at 0.5; t = 0.75 gives (1 + the outward bounce at 0.5) /
        // 2.
        case Ease::InOutBounce:
            return t < 0.5f ? glm::bounceEaseIn(2 * t) / 2 : (1 + glm::bounceEaseOut(2 * t - 1)) / 2;
        case Ease::InBack: return glm::backEaseIn(t);
        case Ease::OutBack: return glm::backEaseOut(t);
        case Ease::InOutBack: return glm::backEaseInOut(t);
        case Ease::InElastic: return glm::elasticEaseIn(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::InOutElastic: return glm::elasticEaseInOut(t);
        case Ease::Punch: return Punch(t);
    }
    return t;
}

}  // namespace tolvo
