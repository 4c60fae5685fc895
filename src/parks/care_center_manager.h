// The care centre, where rescued animals wait in numbered slots. The lowest-numbered one is the patient: each puzzle
// won on the board that Play brings gives it a heart, and with three it walks out to the jungle.
#pragma once

#include <memory>
#include <vector>

#include "levels/custom_level_manager.h"
#include "parks/visit.h"
#include "platform/ui/controls.h"
#include "shell/safari_animals.h"

namespace tolvo::parks {

class CareCenterManager : public match3::BoardHost {
public:
    static inline Ref<CareCenterManager> instance;
    static constexpr int kHeartsToHeal = 3;

    static int Patient();
    static bool IsAnyoneWaiting();
    int SlotOf(int animal) const;

    void Match3Game();
    void Match3GameComplete() override;
    void BackToGame();
    void BackToJungle();
    Routine showJungleDialogue(Ref<Object> animalDialogue);

    std::shared_ptr<shell::SafariAnimals> safariAnimals;
    std::vector<Ref<Object>> slot;
    // Child 0 of its child s is the heart panel of slot s. A panel's child 1 holds the three hearts and then a holder
    // of their three effects, and its child 2 is the explanation.
    Ref<Object> slotParent;
    Ref<Object> animalParent;
    std::vector<Ref<Object>> outWayPath;
    Ref<Object> _cam;
    Template newAnimalParticle, smileParticls, match3Prefab;
    Ref<Object> play, rescueBtn, back, onboarding, firstHeart, AnimalParentMatch3, ThanksDialogue;
    Sprite filledHeart, emptyHeart;

    Ref<ui::Button> playBtn;
    Ref<ui::Image> mainBtnImage, notificationImg;
    Sprite simpleBtn, videoBtn;
    Ref<Object> hertObj, videoObj;
    Ref<ui::Text> txt;
    Color enableColor, disableColor;

    Ref<Object> match3Temp;  // The board, while there is one.

private:
    void OnCreate() override;
    void Start() override;

    void AnimalAdded();
    int CheckForSlot() const;
    void SpawnAnimals();
    Ref<Object> ModelOf(int animal) const;
    Ref<Object> HeartPanelOf(int animal) const;
    void ShowAnimalHeart();

    void SetButtonState();
    void HealthMode() { StylePlay(false, true); }
    void VideoMode();
    void StylePlay(bool video, bool usable);

    void AnimalViewForMatch3(int animalIndex);
    void AddStar();
    void ReleasePatient();
    void AnimalRemoved(int index);
    void TurnToNextPatient();
    void AllowDragging(bool allowed) const;

    Routine CameraTan(Ref<Object> animalTrans, float maxDuration);
    Routine Delay();
    Routine UiDelay();
    Routine ShowNextUi();
    Routine delayMatch();

    LevelPreload level;
    Ref<Object> match3AnimalTemp, tempExplanation;
    bool match3Complete = false;
    bool animalremoved = false;
};

}  // namespace tolvo::parks
