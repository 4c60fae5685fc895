#include "app/scene_list.h"

namespace tolvo {

void RegisterScenes() {}

}  // namespace tolvo
