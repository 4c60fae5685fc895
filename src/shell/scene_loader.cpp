#include "shell/scene_loader.h"

#include "platform/render/lighting.h"
#include "platform/services/log.h"
#include "shell/adds_manager.h"
#include "shell/analaytics.h"
#include "shell/level_manager.h"

namespace tolvo::shell {

void SceneLoader::Restart() {
    LevelManager::instance->Begining();
}

void SceneLoader::OnCreate() {
    // A way in that did not end the last level, such as the start-up scene, leaves its canvas behind.
    if (LevelManager::instance) LevelManager::instance->object->Root()->DestroyNow();
    Instantiate(dontDestroy);
    if (Analaytics::instance) Analaytics::instance->OnPlayAnalytics();
    AddsManager::instance->PruvCrossPromoState(true);
}

void SceneLoader::Start() {
    if (shadowSetFlag) Lighting::Current().shadowDistance = shadowValue;
}

void DontReload::Remove() {
    LogError("Object is destroyed");
    object->Destroy();
}

void DontReload::OnCreate() {
    object->KeepAcrossScenes();
}

void DontReload::Start() {
    LevelManager::instance->StartGame();
}

void HideAtLevelEnd::Update() {
    if (LevelManager::instance && LevelManager::instance->IsOver()) object->Hide();
}

}  // namespace tolvo::shell
