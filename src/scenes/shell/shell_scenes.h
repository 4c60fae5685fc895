// The scenes that frame the campaign: the start-up scene, the completion scene and the developers' panel.
// The start-up scene has build index 0, and makes the services that every other scene relies on.
#pragma once

namespace tolvo {
class Scene;
}

namespace tolvo::scenes {

void RegisterShellScenes();

void BuildSplash(Scene& scene);
void BuildCompletion(Scene& scene);
void BuildDeveloperPanel(Scene& scene);

}  // namespace tolvo::scenes
