#pragma once
// The flight of the home screen's ladybug: from its start at the left edge it waits 2.5 s and then flies
// one lap after another across the stage, its clip always in the framework's juggler, until the flight
// lands.
//
// A lap takes 30 s, in three steps (default ease; each step starts from the completion of the one before
// and reads the ladybug's width and height then):
//
//     startMove  y 300, rotation 65°                        5 s to (300, -height)
//     move2      rotation 165°, x 600; after 1 s            7 s to (stage width + width, 300)
//     move3      rotation -45°, (stage width + width, 590); after 1 s   16 s to x -100 - width
//
// startMove leaves x alone: the ladybug sets off from -width on the first lap and from -100 - width on
// every later one.
#include "game/itemObject/Item_iPad1_2.h"
#include "game/views/sub/Scope.h"
#include "host/core/Ref.h"

namespace game::views::sub {

class LadybugFlight final : public host::RefCounted {
public:
    // The ladybug must be on the stage (its clip built): it is placed just out of sight on the left, its
    // clip joins the current juggler, and the first lap starts 2.5 s from now.
    LadybugFlight(host::Ref<itemObject::Item_iPad1_2> ladybug, double stageWidth);

    itemObject::Item_iPad1_2& ladybug() const noexcept { return *mLadybug; }

    // Stops the flight where it is: the wait and the ladybug's tweens stop and its clip leaves the
    // juggler; the ladybug stays in its layer. For a layer the menu hides until the next home screen,
    // which lands this flight and starts another: nothing of it runs on unseen.
    void stop();
    // Ends the flight for good: stops it, and the ladybug leaves its parent, disposed.
    void land();

private:
    void startMove();
    void move2();
    void move3();

    host::Ref<itemObject::Item_iPad1_2> mLadybug;
    double mStageWidth;
    // The wait before take-off, the laps' tweens and the clip's place in the juggler.
    Scope mFlight;
};

}  // namespace game::views::sub
