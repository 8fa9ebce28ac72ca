#pragma once
// A minimal display-tree stand-in: a node that owns its children and bubbles events to its parent.
#include <algorithm>
#include <vector>

#include "host/core/Ref.h"
#include "prism/events/EventDispatcher.h"

namespace test_support {

class TestNode : public prism::events::EventDispatcher {
public:
    TestNode* parent() const noexcept { return mParent; }

    void addChild(const host::Ref<TestNode>& child) {
        mChildren.push_back(child);
        child->mParent = this;
    }
    void removeFromParent() {
        if (!mParent) return;
        auto& siblings = mParent->mChildren;
        mParent = nullptr;
        host::Ref<TestNode> self(this);  // erasing may release the last reference but one
        siblings.erase(std::find(siblings.begin(), siblings.end(), self));
    }

    // A path root -> ... -> leaf of `depth` nodes; returns the leaf. The root is kept by `root`.
    static host::Ref<TestNode> makePath(int depth, host::Ref<TestNode>& root) {
        root = host::make<TestNode>();
        host::Ref<TestNode> node = root;
        for (int i = 1; i < depth; ++i) {
            auto child = host::make<TestNode>();
            node->addChild(child);
            node = child;
        }
        return node;
    }

protected:
    bool isDisplayObject() const noexcept override { return true; }
    prism::events::EventDispatcher* bubbleParent() const noexcept override { return mParent; }

private:
    TestNode* mParent = nullptr;
    std::vector<host::Ref<TestNode>> mChildren;
};

}  // namespace test_support
