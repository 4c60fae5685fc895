// A stack of popups over one backdrop, of which only the top one shows and hears the back key. The one instance is
// kept across scenes. Times are the seconds that a popup's animation takes.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace tolvo::frontend {

// A component, so that the stack can hold it by a checked handle.
class IPopupController : public Component {
public:
    virtual float OnShow() = 0;
    virtual float OnHide() = 0;
    // True if it dealt with the key.
    virtual bool OnBack() = 0;
    virtual void OnMessage(const std::string& message, const std::string& data) = 0;
};

class PopupManager : public Component {
public:
    float ShowPopup(Ref<IPopupController> popup, bool replacing);
    float HideTopPopup();
    float HideAllPopup();
    bool BackKeyHandler();
    void SendMessageToPopup(const std::string& message, const std::string& data);
    bool IsShowingPopup() const { return !popupStack.empty(); }
    void SetBlur(bool val) { blackScreen->SetActive(val); }

    static inline Ref<PopupManager> poupManager;

    Ref<Object> blackScreen;
    std::vector<Ref<IPopupController>> popupStack;
    bool isAnimating = false;

private:
    void OnCreate() override;
};

}  // namespace tolvo::frontend
