/*
 * Exercises a shared callable in two forms: a plain body whose copies count as the same function,
 * and a member bound weakly to a reference-counted object. Calls add to an int passed by
 * reference, so the total shows whether a body ran. Counter supplies the object, and memberOf
 * forms its members anew each time, which lets equality be checked between functions formed apart.
 */
#include <gtest/gtest.h>

#include <optional>

#include "host/core/Ref.h"
#include "host/core/SharedFunction.h"

using host::make;
using host::Ref;
using host::RefCounted;

namespace {

using IntFunction = host::SharedFunction<int&>;

struct Counter : RefCounted {
    void add(int& total) { total += step; }
    void twice(int& total) { total += 2 * step; }
    int step = 1;
};

IntFunction memberOf(Counter* counter, void (Counter::*method)(int&)) {
    return IntFunction::weakMember(counter, method,
                                   [](Counter& object, void (Counter::*m)(int&), int& total) { (object.*m)(total); });
}

}  // namespace

TEST(SharedFunction, CopiesShareOneIdentityAndBodiesFormedApartDiffer) {
    int total = 0;
    const IntFunction function = [](int& t) { ++t; };
    const IntFunction copy = function;
    EXPECT_EQ(copy, function);
    EXPECT_EQ(copy.identity(), function.identity());
    EXPECT_NE(IntFunction([](int& t) { ++t; }), function);
    copy(total);
    EXPECT_EQ(total, 1);

    EXPECT_FALSE(IntFunction());
    EXPECT_EQ(IntFunction(), IntFunction(nullptr));
    IntFunction()(total);  // a null function does nothing
    EXPECT_EQ(total, 1);
}

TEST(SharedFunction, WeakMembersAreEqualByLiveObjectAndMethodAndStopWithTheirObject) {
    auto counter = make<Counter>();
    const IntFunction add = memberOf(counter.get(), &Counter::add);
    EXPECT_EQ(add, memberOf(counter.get(), &Counter::add));
    EXPECT_NE(add, memberOf(counter.get(), &Counter::twice));
    // The temporary counter lives until the end of this full expression, so two live objects are
    // compared here, not a live one with a dead one.
    EXPECT_NE(add, memberOf(make<Counter>().get(), &Counter::add));
    EXPECT_EQ(add.receiver().get(), counter.get());
    EXPECT_EQ(counter->refCount(), 1u);  // held weakly

    int total = 0;
    add(total);
    EXPECT_EQ(total, 1);

    const IntFunction formedAgain = memberOf(counter.get(), &Counter::add);
    counter = nullptr;
    EXPECT_TRUE(add.expired());
    EXPECT_EQ(add.receiver(), nullptr);
    add(total);
    EXPECT_EQ(total, 1);
    // The object's address may be taken by a new one: dead members are no longer the same function.
    EXPECT_NE(add, formedAgain);
    // A dead member still equals itself; the inequality above concerns two formed separately.
    EXPECT_EQ(add, add);
}

TEST(SharedFunction, ACallOutlivesTheLastCopyItDrops) {
    std::optional<IntFunction> held;
    int total = 0;
    held = IntFunction([&held, marker = make<Counter>()](int& t) {
        held.reset();  // drops the only copy while running
        t += marker->step;
    });
    // Taken before the call because the body empties the optional. The body reads its captured
    // marker after that, so the call itself has to keep the body alive.
    const IntFunction* function = &*held;
    (*function)(total);
    EXPECT_EQ(total, 1);
    EXPECT_FALSE(held);
}
