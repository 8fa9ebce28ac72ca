#pragma once
// A small stage for touch tests, and a journal of the "touch" events its objects receive.
//
//   stage (1024 x 768)
//   └── box (at 100, 100)
//       ├── a (0, 0, 50 x 50)
//       └── b (at 60, 0, 50 x 50)
//   elsewhere: a container off stage
#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "prism/display/Sprite.h"
#include "prism/display/Stage.h"
#include "prism/events/Listener.h"
#include "prism/events/TouchEvent.h"
#include "support/TestLeaf.h"

namespace touch_test {

using host::make;
using host::Ref;
using prism::display::DisplayObject;
using prism::events::Touch;
using prism::events::TouchEvent;
using prism::events::TouchPhase;

struct Received {
    std::string object;
    std::string target;  // the event's target while the listener ran
    const TouchEvent* event;
    // The touch getTouch finds for the listening object, with its phase and tap count, or "-".
    std::string touch;
    // Every touch the event carried at that moment: "<id> <phase>, ...".
    std::string all;
};

struct TouchFixture {
    Ref<prism::display::Stage> stage = make<prism::display::Stage>(1024, 768);
    Ref<prism::display::Sprite> box = make<prism::display::Sprite>();
    Ref<test_support::TestLeaf> a = make<test_support::TestLeaf>(50, 50);
    Ref<test_support::TestLeaf> b = make<test_support::TestLeaf>(50, 50);
    Ref<prism::display::Sprite> elsewhere = make<prism::display::Sprite>();
    std::vector<Received> received;

    TouchFixture() {
        stage->setName("stage");
        box->setName("box");
        a->setName("a");
        b->setName("b");
        elsewhere->setName("elsewhere");
        box->setX(100);
        box->setY(100);
        b->setX(60);
        stage->addChild(box);
        box->addChild(a);
        box->addChild(b);
        for (DisplayObject* object : std::initializer_list<DisplayObject*>{stage.get(), box.get(), a.get(), b.get(),
                                                                          elsewhere.get()})
            listen(*object);
    }

    void listen(DisplayObject& object) {
        object.addEventListener(TouchEvent::TOUCH, prism::events::listener([this, &object](TouchEvent& event) {
                                    const Touch* touch = event.getTouch(&object);
                                    std::string text = "-";
                                    if (touch)
                                        text = std::to_string(touch->id()) + " " +
                                               std::string(prism::events::toString(touch->phase())) + " " +
                                               std::to_string(touch->tapCount());
                                    std::string all;
                                    for (const Ref<Touch>& each : event.touches())
                                        all += (all.empty() ? "" : ", ") + std::to_string(each->id()) + " " +
                                               std::string(prism::events::toString(each->phase()));
                                    auto* target = dynamic_cast<DisplayObject*>(event.target());
                                    received.push_back({*object.name(), target ? target->name().value_or("?") : "null",
                                                        &event, text, all});
                                }));
    }

    // "object:touch" for each receipt, in order.
    std::vector<std::string> receipts() const {
        std::vector<std::string> lines;
        for (const Received& r : received) lines.push_back(r.object + ":" + r.touch);
        return lines;
    }
};

}  // namespace touch_test
