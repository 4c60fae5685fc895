// What the pages of the tips book say and show.
#pragma once

#include "platform/time/routine.h"

namespace tolvo::frontend {

class TipController;

struct TipPage {
    const char* text;
    // One round of the demonstration, on a cleared stage.
    Routine (*play)(TipController& book);
    float leadIn = 0;
};

// From 1.
const TipPage& PageOfTips(int page);

}  // namespace tolvo::frontend
