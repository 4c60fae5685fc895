// Reads a level file into the level store, `Contance`. docs/puzzle.md describes the format.
// A missing key reads as empty or 0, and numbers may be written as text.
#pragma once

#include <string_view>

#include "board/contance.h"
#include "platform/scene/component.h"

namespace tolvo::match3 {

class ReadJson : public Component {
public:
    // Throws where the text stops making sense; what was read until then stays in the store.
    static void ReadDataJson(std::string_view json, int numberlevel);
    // "3_5" is column 3, row 5. Throws for anything but two integers.
    static Index ReadString(std::string_view key);
};

}  // namespace tolvo::match3
