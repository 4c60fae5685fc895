// The board's tips book: a panel with a window of six by four cells, in which the demonstrations play.
#include "art/puzzle/floors.h"
#include "art/puzzle/pieces.h"
#include "frontend/panels.h"
#include "frontend/tip_stage.h"
#include "scenes/board/board_parts.h"
#include "scenes/frontend/frontend_scenes.h"
#include "scenes/frontend/kit.h"

namespace tolvo::scenes {
namespace front {
namespace {

using namespace art::puzzle;
using namespace frontend;

constexpr int kColumns = 6, kRows = 4;
// The window, the checkerboard and the props are all sized from this value, so a change to the
// controller's distance rescales the whole demonstration together.
constexpr float kCell = TipController::distance * board::kCanvasUnits;
constexpr Vec2 kCellSize{kCell, kCell};
// The panel is built out of the way, 915 units above the middle, and handed to the controller as
// its contents to be moved.
constexpr Vec2 kShelved{0, 915};

// From the middle of the window.
Vec2 CellPlace(Vec2 cell) {
    // Cell (0, 0) is at the bottom left, 2.5 cells left of the middle and 1.5 below it; cell (5,
    // 3) is the same distance up and to the right.
    return (cell - Vec2(kColumns - 1, kRows - 1) / 2.f) * kCell;
}

// Builds the frame as one plate on another and returns the masked holder on top. Whatever is
// parented to that holder is clipped to the window, which lets props slide in from outside the
// grid.
Node Window(Node panel) {
    const Vec2 centre = Vec2(TipStage::At(Vec2(kColumns - 1, kRows - 1) / 2.f)) * board::kCanvasUnits;
    const Vec2 size = Vec2(kColumns, kRows) * kCell;
    art::Plate(art::Plate(panel, size + 44.f, theme::kSand, 30).At(centre), size + 16.f, theme::kInk, 16);
    const Node window = art::Holder(panel, "Demo", size + 12.f).At(centre);
    window.Add<ui::Mask>();
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            // An even sum of column and row gives a light cell: (0, 0) is light, (1, 0) dark, (1,
            // 1) light again.
            art::Picture(window, Drawing((x + y) % 2 == 0 ? "cell/light" : "cell/dark"), kCellSize)
                .At(CellPlace({x, y}));
        }
    }
    return window;
}

// The clip sits on the hay but keys the head, so the hay stays still while the head wags. The
// skeleton is returned so that the controller can play "smile".
Ref<Skeleton2D> CowAt(Node window, Vec2 cell) {
    const Node cow = art::Picture(window, Drawing("piece/hay"), kCellSize).At(CellPlace(cell));
    const Node head = art::Picture(cow, Portrait("cow"), kCellSize * 1.1f);
    const auto skeleton = cow.Add<Skeleton2D>();
    // Both tracks start and end at rest, so the clip can be replayed without a jump.
    skeleton->AddClip(Clip("smile", 0.8f)
                          .Rotation(head, {{0, {}}, {0.2f, {0, 0, 18}}, {0.55f, {0, 0, -18}}, {0.8f, {}}})
                          .Scale(head, {{0, kOne}, {0.3f, Vec3(1.3f)}, {0.8f, kOne}}));
    return skeleton;
}

// Grows from 0.6 of a cell to 1.5 cells while fading out. The faded node is not removed here; it
// goes back to the caller.
Node Burst(Place place) {
    const auto burst = art::Picture(place, Drawing("effect/blast", kYellow), kCellSize * 1.5f).Scaled(0.4f);
    tween::ScaleTo(burst, kOne, 0.25f).Eased(Ease::OutQuad);
    tween::FadeTo(burst.part, 0, 0.25f).Eased(Ease::InQuad);
    return burst;
}

void AddPie(Node window, Ref<TipController> book) {
    const std::vector colors{2, 5, 1, 0, 4};
    book->sugar = art::Picture(window, FruitPie(colors), kCellSize);
    // The fruits are children of the pie, drawn at its full size with no offset, so their pictures
    // alone put them in place. There must be room in sugarPieces for all five.
    for (int slice = 0; slice < std::ssize(colors); ++slice) {
        book->sugarPieces[slice] = art::Picture(book->sugar, PieFruit(colors, slice), kCellSize);
    }
    book->sugarColorEff = art::Picture(window, Drawing("effect/ring", kPink), kCellSize * 3.f);
}

// Makes the actors once and leaves their movement to the controller. The item pictures start
// empty.
void AddProps(Node window, Ref<TipController> book) {
    book->ice_cream = art::Picture(window, Drawing("piece/popsicle"), kCellSize * 4.4f);
    for (int row = 0; row < std::ssize(book->cow); ++row) book->cow[row] = CowAt(window, {2, row});
    for (Ref<ui::Image>& item : book->items) item = art::Picture(window, {}, kCellSize);
    // This is the function itself, not a node, so a fresh burst is made at each call.
    book->itemeffs = Burst;
    book->milk1 = Drawing("piece/milk");
    AddPie(window, book);

    // Glow and rocket share one tilted holder, so the glow stays half a cell down the rocket's own
    // axis whichever way the holder is turned.
    book->rocket_red = art::Holder(window, "Rocket").Tilted(-76);
    art::Picture(book->rocket_red, Sprite("ui/glow"), kCellSize * 2.4f).Tinted(theme::kOrange).At({0, -kCell / 2});
    art::Picture(book->rocket_red, Drawing("effect/rocket"), kCellSize * 1.2f).part->preserveAspect = true;
    const auto beam = [&] { return art::Picture(window, Sprite("ui/glow"), kCellSize).Tinted(theme::kYellow); };
    book->row = beam();
    book->column = beam().Tilted(90);
    book->transformColor = art::Picture(window, Drawing("effect/sparkle"), kCellSize * 1.8f);
}

// The position in this list is the page number. If kPages grew without a new entry here, the extra
// page would get an empty picture.
std::array<Sprite, TipController::kPages> TitlePictures() {
    return {Drawing("effect/rocket"),
            Portrait("dog"),
            RowBreaker(4),
            Portrait("penguin"),
            Muffin(1),
            Portrait("cow"),
            Bush(4, 3),
            Drawing("piece/bee"),
            Collage().Add("fruit/red", {.scale = Vec2(0.8f)}).Add("piece/cage"),
            Drawing("piece/coconut_half"),
            Drawing("piece/ice_cube"),
            Drawing("piece/yogurt_cup"),
            FruitPie({2, 5, 1, 0, 4}),
            Collage(Drawing("cell/floor").PixelSize())
                .Add("cell/floor", {.palette = kFruitPalettes[5]})
                .Add("fruit/yellow", {.scale = Vec2(0.72f)})};
}

}  // namespace
}  // namespace front

void AddTipsBook(const board::Wiring& board) {
    using namespace front;
    const auto open = art::RoundButton(board.hud, "book", theme::kPurple, 48).Pin(ui::kTopLeft, {32, -226});
    const Node layer = art::Layer(board.hud, "Tips").Hidden();
    // One step above the order given to the first-play tutorial's overlay.
    board::Lift(layer, board::kOverlayOrder + 1);
    const auto book = layer.Add<TipController>();
    // The button belongs to the HUD, not to the hidden layer, so it can be clicked while the book
    // is closed.
    open.Named("Tips").OnClick(PlayClick).OnClick(book, &TipController::Show);

    book->panel = art::Dim(layer);
    const Node panel = art::Panel(layer, {390, 600}, "Tips").At(kShelved);
    book->contents = panel;
    book->titles = TitlePictures();
    book->title = art::Picture(panel, {}, {88, 88}).At({0, 204});
    book->title->preserveAspect = true;
    AddProps(Window(panel), book);
    book->texts = art::Writing(panel, "", 25).At({0, -122}).Sized({330, 116});
    art::Button(panel, "Next", theme::kGreen, {220, 72}).At({0, -226}).OnClick(book, &TipController::Next);
    CloseButton(panel).OnClick(book, &TipController::Hide);
}

}  // namespace tolvo::scenes
