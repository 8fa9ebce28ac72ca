/*
 * Gives the page kinds their common tools: where an item rests, how it answers a press, which
 * voice is heard and how the score rises. A kind calls these helpers from its touch and drag
 * handlers. Layers, scope, atlas access and drags belong to the view and are reached through
 * mView, which must outlive the page.
 */
#include "game/views/GamePage.h"

#include <algorithm>

#include "game/Assets_iPad.h"
#include "game/data/RandomSoundData.h"
#include "game/itemObject/Item_iPad1_2.h"
#include "game/soundControl/GetRandomSound.h"
#include "game/soundControl/PlayItemSound.h"
#include "game/states/GameStates.h"
#include "game/views/PagedGameScreens.h"
#include "game/views/sub/Scope.h"
#include "prism/display/MovieClip.h"
#include "prism/textures/Texture.h"

namespace game::views {

using prism::events::TouchEvent;
using prism::events::TouchPhase;

namespace {

constexpr double PRESSED_SCALE = 0.99;
// The shared praise voice that says a page is done.
constexpr std::size_t COMPLETION_VOICE = 3;

}  // namespace

// wellDone is initialised before mBigTables, so its count has to come from the parameter and not
// from the member.
GamePage::GamePage(PagedGameScreens& view, ItemTables big, Arrival bigArrival, ItemTables small,
                   Arrival smallArrival)
    : wellDone(static_cast<int>(big.prefixes.size())),
      mView(view),
      mBigTables(big),
      mSmallTables(small),
      mBigArrival(bigArrival),
      mSmallArrival(smallArrival) {}

GamePage::~GamePage() = default;

host::geom::Point GamePage::restingPlace(Group group, std::size_t k) const {
    const ItemTables& items = tables(group);
    // For a table place of (100, 200) and a shift of (20, -10), the 960-wide stage gives (120,
    // 190); with xDev at 88 the shift is ignored and the result is (188, 200).
    const host::geom::Point place{items.xs[k] + states::GameStates::xDev, static_cast<double>(items.ys[k])};
    if (const data::NarrowStageShift* shift = narrowStageShift(group, k))
        return {place.x + shift->dx, place.y + shift->dy};
    return place;
}

double GamePage::restingScale(Group group, std::size_t k) const {
    const data::NarrowStageShift* shift = narrowStageShift(group, k);
    return shift ? shift->scale : 1;
}

const data::NarrowStageShift* GamePage::narrowStageShift(Group group, std::size_t k) const {
    // A non-zero xDev means a wide stage, where no shift applies, so restingPlace keeps the table
    // place moved by xDev and restingScale gives 1.
    if (states::GameStates::xDev != 0) return nullptr;
    for (const data::NarrowStageShift& shift : tables(group).narrowStageShifts)
        if (shift.item == k) return &shift;
    return nullptr;
}

void GamePage::placed(Group, Item&) {}

void GamePage::moved(Item& piece, const prism::events::Touch&, const host::geom::Point& finger) {
    sub::PieceDrag::follow(piece, finger);
}

sub::Scope& GamePage::scope() const noexcept {
    return mView.mPageScope;
}

prism::display::Sprite& GamePage::itemLayer() const noexcept {
    return *mView.gameScreen;
}

prism::display::Image& GamePage::background() const noexcept {
    return *mView.gameScreenBg;
}

void GamePage::listen(prism::display::DisplayObject& on, const prism::events::Listener& what) {
    scope().listen(on, TouchEvent::TOUCH, what);
}

bool GamePage::adoptPicture(prism::display::DisplayObjectContainer& parent, const host::Ref<Item>& picture) {
    return mView.adoptPicture(parent, picture);
}

host::Ref<prism::textures::Texture> GamePage::region(std::string_view name) {
    return mView.region(name);
}

void GamePage::showFrame(Item& picture, int frame) {
    // A clip of two frames takes 0 and 1; asking for 2 leaves the picture as it is and is only
    // reported.
    if (frame < picture.item->numFrames())
        picture.item->setCurrentFrame(frame);
    else
        Assets_iPad::reportMissingFrame(picture.itemFace, frame);
}

void GamePage::makeDraggable(Item& piece) {
    mView.makeDraggable(piece);
}

void GamePage::cancelDrag(Item& piece, const host::geom::Point& to, double seconds) {
    mView.cancelDrag(piece, to, seconds);
}

GamePage::Item* GamePage::pressedPicture(TouchEvent& event) {
    auto* item = dynamic_cast<Item*>(event.currentTarget());
    if (!item) return nullptr;
    if (event.getTouch(item, TouchPhase::BEGAN)) return item;
    // Movement counts as another phase too, so a dipped picture springs back as soon as the finger
    // moves, not only when it lifts.
    item->setScaleY(1.0);
    item->setScaleX(1.0);
    return nullptr;
}

void GamePage::press(Item& picture) {
    if (picture.item->numFrames() >= 2)
        scope().playOnce(*picture.item);
    else
        dip(picture);
}

void GamePage::dip(Item& picture) {
    picture.setScaleY(PRESSED_SCALE);
    picture.setScaleX(PRESSED_SCALE);
}

void GamePage::say(std::string_view voice) {
    soundControl::PlayItemSound::playSound(voice);
}

void GamePage::sayEntry(data::StringTable voices, int k) {
    // An index of -1, or one equal to the table's size, stays silent instead of reading outside
    // the table.
    if (k >= 0 && static_cast<std::size_t>(k) < voices.size()) say(voices[static_cast<std::size_t>(k)]);
}

void GamePage::sayYes() {
    say(soundControl::GetRandomSound::getRandomSound("yes"));
}

void GamePage::sayNo() {
    say(soundControl::GetRandomSound::getRandomSound("no"));
}

// A kind that also praises with sayYes has to do so before this call, since a voice started later
// would cut the completion voice short.
void GamePage::addPoint() {
    // The completion voice cuts the praise short.
    if (wellDone.raise()) say(data::RandomSoundData::gameYesSoundsArray[COMPLETION_VOICE]);
}

// Asking for 5 with 3 placed gives 3 rectangles, in placement order. They are copies, so they must
// be taken again if an item moves.
std::vector<host::geom::Rectangle> GamePage::bigItemBounds(std::size_t count) const {
    std::vector<host::geom::Rectangle> bounds;
    count = std::min(count, mBig.size());
    bounds.reserve(count);
    for (std::size_t i = 0; i < count; ++i) bounds.push_back(mBig[i]->bounds());
    return bounds;
}

}  // namespace game::views
