// The pause, win, offer and lose dialogs. In the care centre, where every way out leads back there, they show only
// that one way.
#include "art/puzzle/cast.h"
#include "art/widgets/widgets.h"
#include "levels/custom_level_manager.h"
#include "levels/popup_game.h"
#include "scenes/board/board_parts.h"
#include "turns/game_play_controller.h"
#include "turns/map_controller.h"

namespace tolvo::scenes::board {
namespace {

using namespace art::puzzle;
using namespace match3;
namespace theme = art::theme;

// Sizes and places in the dialogs are in canvas units, measured from the middle of the dialog with
// y growing upward, so a row at -144 lies near the bottom edge.
constexpr float kWidth = 400;
constexpr Vec2 kWideButton{270, 72};
constexpr float kRoundButton = 68;

// Decides once, when it is created, whether its button is shown. The level manager must therefore
// know by then whether the board is hosted; a later change does not bring the button back.
class StandAloneOnly : public Component {
    void OnCreate() override { object->SetActive(!CustomLevelManager::IsHosted()); }
};

Node Dialog(Ref<PopupGame> popup, std::string name, float height, std::string title, Color color) {
    // The dialog is a child of `panelPopup`, so that has to be set first. Both start hidden, and
    // both must be switched on before the dialog can be seen.
    return art::Panel(popup->panelPopup, {kWidth, height}, std::move(title), color).Named(std::move(name)).Hidden();
}

// A row with the way home, and a restart where there can be one.
Node WaysOut(Ref<PopupGame> popup, Node dialog, float height, void (PopupGame::*restart)(),
             void (PopupGame::*leave)()) {
    // The row is returned so that a dialog can add a further button to it, as the win dialog does.
    // The handlers are passed in because the same two buttons call different methods in each
    // dialog.
    const Node row = art::Row(dialog, "WaysOut", 18).At({0, height});
    art::RoundButton(row, "home", theme::kBlue, kRoundButton).Named("Menu").OnClick(popup, leave);
    art::RoundButton(row, "restart", theme::kOrange, kRoundButton)
        .Named("Replay")
        .OnClick(popup, restart)
        .Add<StandAloneOnly>();
    return row;
}

Ref<ui::Toggle> Setting(Node dialog, const char* icon, std::string name, float height) {
    art::Icon(dialog, icon, 50).At({-125, height});
    // `name` is both the visible text and the node's name. It is still needed here, so only the
    // last use, on the toggle, may move it away.
    art::Writing(dialog, name, 28).Aligned(Align::Start).At({-20, height}).Sized({130, 40});
    return art::Toggle(dialog).At({105, height}).Named(std::move(name));
}

void AddPauseDialog(Ref<PopupGame> popup) {
    const Node dialog = Dialog(popup, "Pause", 470, "Paused", theme::kBlue);
    popup->dialogPause = dialog;
    popup->coint = art::CoinCounter(dialog).At({0, 148});
    popup->tgSound = Setting(dialog, "sound", "Sound", 78);
    popup->tgMusic = Setting(dialog, "music", "Music", 12);
    art::Button(dialog, "Continue", theme::kGreen, kWideButton)
        .At({0, -74})
        .OnClick(popup, &PopupGame::Button_Continue);
    WaysOut(popup, dialog, -164, &PopupGame::Button_Replay, &PopupGame::Button_Home);
}

Node Star(Node dialog, Vec2 place, float size, float tilt) {
    art::Icon(dialog, "star_empty", size).At(place).Tilted(tilt);
    // The full star lies exactly over the empty one and starts hidden. It is the one returned, so
    // showing it turns an empty star into an earned one.
    const Node star = art::Icon(dialog, "star", size).At(place).Tilted(tilt).Hidden();
    art::PopsIn(star);
    return star;
}

void AddWinDialog(Ref<PopupGame> popup) {
    const Node dialog = Dialog(popup, "Win", 430, "You win!", theme::kGreen);
    popup->dialogWin = dialog;
    // The title, score and best score are created blank; `PopupGame` holds them so that their text
    // can be set once a result is known.
    popup->title = art::Writing(dialog, "", 30).At({0, 142}).Sized({340, 40});
    popup->star1 = Star(dialog, {-106, 50}, 96, 14);
    popup->star2 = Star(dialog, {0, 66}, 116, 0);
    popup->star3 = Star(dialog, {106, 50}, 96, -14);
    // The plate backs both scores: it reaches from -88 to -8, the score's box from -50 to -14 and
    // the best score's from -80 to -52. Moving one line means checking all three.
    art::Plate(dialog, {330, 80}, theme::kSand).At({0, -48});
    popup->score = art::Writing(dialog, "", 28).At({0, -32}).Sized({320, 36});
    popup->bestScore = art::Writing(dialog, "", 20).At({0, -66}).Sized({320, 28});
    const Node row = WaysOut(popup, dialog, -144, &PopupGame::Button_Reset, &PopupGame::Button_Menu);
    art::Button(row, "Next", theme::kGreen, {150, 70}).OnClick(popup, &PopupGame::Button_Next);
}

void AddOffer(Ref<PopupGame> popup) {
    const Node dialog = Dialog(popup, "BuyMoves", 450, "Out of moves", theme::kOrange);
    popup->dialogBuyMove = dialog;
    art::Sunburst(dialog, 190).At({0, 90});
    // The "+5" is fixed writing that nothing here ties to the number of moves granted, so the two
    // have to be changed together.
    art::Label(art::Disc(dialog, 104, theme::kBlue).At({0, 90}), "+5", 52).Sized({100, 70});
    popup->content_dialogBuyMove = art::Writing(dialog, "", 24).At({0, -8}).Sized({350, 36});
    popup->textCoins_dialogBuyMove = art::CoinCounter(dialog).At({0, -62});
    // This button covers -135 to 135 at height -150, just where the next two stand side by side
    // (-173 to -5 and 5 to 173). It and the pair would overlap if they were shown together.
    popup->dialogBuyMoveBT = art::Button(dialog, "coin", "Buy", theme::kGreen, kWideButton)
                                 .At({0, -150})
                                 .Named("BuyMoves")
                                 .OnClick(popup, &PopupGame::Button_Yes_BuyMove);
    popup->getFreeCoinsBT = art::Button(dialog, "Free coins", theme::kBlue, {168, 66}).At({-89, -150});
    popup->buyCoinsBT = art::Button(dialog, "Buy coins", theme::kOrange, {168, 66}).At({89, -150});
    art::RoundButton(dialog, "cross", theme::kRed, 56)
        .Pin(ui::kTopRight, {-14, -62})
        .Named("Close")
        .OnClick(popup, &PopupGame::Button_Close_BuyMove);
}

void AddLoseDialog(Ref<PopupGame> popup) {
    const Node dialog = Dialog(popup, "Lose", 400, "So close!", theme::kRed);
    popup->dialogLose = dialog;
    // There is no separate sad face: the smile is turned by 180 degrees to make a frown.
    const Sprite sadMonkey = Collage({120, 120})
                                 .Add("cast/monkey")
                                 .Add("cast/eyes", {.at = {0, -8}})
                                 .Add("cast/smile", {.at = {0, -34}, .turn = 180});
    art::Picture(dialog, sadMonkey, {160, 160}).At({0, 66}).Tilted(8);
    art::Writing(dialog, "You ran out of moves.", 26).At({0, -42}).Sized({340, 36});
    WaysOut(popup, dialog, -122, &PopupGame::Button_Yes, &PopupGame::Button_No);
}

}  // namespace

void AddDialogs(const Wiring& board) {
    const Node dialogs = art::Layer(board.hud, "Dialogs");
    Lift(dialogs, kDialogOrder);
    const auto popup = dialogs.Add<PopupGame>();
    // This has to come before the four calls below, which hang their dialogs on the panel.
    popup->panelPopup = art::Dim(dialogs).Named("Panel").Hidden();
    AddPauseDialog(popup);
    AddWinDialog(popup);
    AddOffer(popup);
    AddLoseDialog(popup);

    // The button belongs to the HUD and not to the dimmed panel. With a radius of 31 it ends 11
    // units from the right edge and 18 from the bottom of the 480 x 854 canvas.
    const auto pause = art::RoundButton(board.hud, "pause", theme::kBlue, 62).At({198, -378}).Named("Pause");
    board.map->pauseBT = pause.OnClick(popup, &PopupGame::ButtonPause);
    // Pausing is off at first; it has to be switched on through `map->pauseBT`.
    board.map->pauseBT->interactable = false;

    const auto driver = board.driver;
    // The driver gets the same dialog objects as the popup, so these lines must follow the calls
    // that create them.
    driver->popupGame = popup;
    driver->winPanle = popup->dialogWin;
    driver->losePanel = popup->dialogLose;
    driver->pausePanel = popup->dialogPause;
}

}  // namespace tolvo::scenes::board
