/*
 * Checks the callback wrapper's identity, argument passing and ownership. Copies share one stored
 * function, and a callback bound to a member holds a reference to its receiver, so the tests
 * follow lifetimes through a flag and counters that live outside the objects destroyed.
 */
#include <any>
#include <string>

#include <gtest/gtest.h>

#include "host/core/Callback.h"

using host::Arguments;
using host::Callback;

namespace {
struct Receiver : host::RefCounted {
    explicit Receiver(bool& destroyed) : destroyed(destroyed) {}
    ~Receiver() override { destroyed = true; }
    void bump() { ++calls; }
    void take(std::span<const std::any> args) { last = std::any_cast<std::string>(args[0]); }
    // Refers to the test's own variable, which can still be read once the receiver is gone.
    bool& destroyed;
    int calls = 0;
    std::string last;
};
}  // namespace

TEST(Callback, CopiesShareOneIdentityThatSeparateCallbacksDoNotHave) {
    Callback a([] {});
    Callback copy = a;
    Callback b([] {});
    EXPECT_EQ(a, copy);
    EXPECT_EQ(a.identity(), copy.identity());
    EXPECT_NE(a, b);
    EXPECT_FALSE(Callback());
    EXPECT_EQ(Callback().identity(), nullptr);
    Callback()({});  // a null callback does nothing
}

TEST(Callback, PassesTheArgumentArrayOrIgnoresItForFunctionsWithoutParameters) {
    double sum = 0;
    int plain = 0;
    Callback adds([&](std::span<const std::any> args) {
        for (const std::any& a : args) sum += std::any_cast<double>(a);
    });
    Callback counts([&] { ++plain; });
    const Arguments args{1.5, 2.0};
    adds(args);
    counts(args);
    EXPECT_EQ(sum, 3.5);
    EXPECT_EQ(plain, 1);
}

TEST(Callback, BoundMemberKeepsItsReceiverAliveUntilTheLastCopyGoes) {
    bool destroyed = false;
    Callback bump, take;
    // A raw pointer that keeps nothing alive: valid only while `bump` or `take` holds the
    // receiver.
    Receiver* seen;
    {
        auto receiver = host::make<Receiver>(destroyed);
        seen = receiver.get();
        bump = Callback(receiver.get(), &Receiver::bump);
        take = Callback(receiver.get(), &Receiver::take);
    }
    EXPECT_FALSE(destroyed);
    bump();
    take(Arguments{std::string("hello")});
    EXPECT_EQ(seen->calls, 1);
    EXPECT_EQ(seen->last, "hello");
    // `take` still holds its own reference, so the receiver must survive this.
    bump = nullptr;
    EXPECT_FALSE(destroyed);
    take = nullptr;
    EXPECT_TRUE(destroyed);
}

TEST(Callback, ACallThatDropsTheLastCopyFinishesSafely) {
    int after = 0;
    // On the heap so that the function can delete the callback it is called through. It uses its
    // captures after that, so the call itself must keep the function alive until it returns.
    Callback* holder = new Callback();
    *holder = Callback([&] {
        delete holder;  // drops the only stored copy while it runs
        ++after;
    });
    (*holder)();
    EXPECT_EQ(after, 1);
}
