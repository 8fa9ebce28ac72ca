#include <gtest/gtest.h>

#include "host/core/Ref.h"

using namespace host;

namespace {
struct Node : RefCounted {
    explicit Node(int* deaths) : deaths(deaths) {
        Ref<Node> self(this);  // a constructor may hand out references to itself
    }
    ~Node() override {
        ++*deaths;
        Ref<Node> again(this);  // a destructor that touches a Ref must not delete twice
    }
    int* deaths;
    Ref<Node> child;
};
struct Derived : Node {
    using Node::Node;
};
}  // namespace

TEST(Ref, MakeAdoptsAndLastReleaseDeletesOnce) {
    int deaths = 0;
    {
        Ref<Node> a = make<Node>(&deaths);
        EXPECT_EQ(a->refCount(), 1u);
        Ref<Node> b = a;
        EXPECT_EQ(a->refCount(), 2u);
        Node* raw = a.get();
        Ref<Node> c(raw);  // a raw pointer becomes a strong reference at any time
        EXPECT_EQ(raw->refCount(), 3u);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, UpcastDowncastAndWeak) {
    int deaths = 0;
    WeakRef<Node> weak;
    {
        Ref<Node> base = make<Derived>(&deaths);
        EXPECT_TRUE(ref_cast<Derived>(base));
        weak = base;
        EXPECT_EQ(weak.lock(), base);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(weak.lock());
}

// The optimiser cannot see that the count of a never-adopted object stays above 0, so it warns about the
// delete on the release path that this test exists to prove unreachable.
#pragma GCC diagnostic ignored "-Wfree-nonheap-object"
TEST(Ref, StackObjectsSurvivePassingReferences) {
    int deaths = 0;
    {
        Node onStack(&deaths);
        { Ref<Node> r(&onStack); }
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 1);
}
