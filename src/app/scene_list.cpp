#include "app/scene_list.h"

#include "scenes/board/board_template.h"

namespace tolvo {

void RegisterScenes() {
    Scenes::Register("GamePlay", scenes::BuildGamePlay, 3);
}

}  // namespace tolvo
