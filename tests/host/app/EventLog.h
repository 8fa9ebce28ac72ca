#pragma once
// Writes down, in order, the native events a test listens for, each with the time it arrived.
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Clock.h"
#include "host/core/EventSource.h"

namespace app_test {

class EventLog {
public:
    void listen(host::EventSource& source, std::string_view type, std::string label = "") {
        if (label.empty()) label = std::string(type);
        mConnections.push_back(source.addEventListener(type, [this, label](host::Event&) { add(label); }));
    }
    void add(const std::string& entry) { mEntries.push_back(entry + "@" + std::to_string(host::getTimer())); }
    const std::vector<std::string>& entries() const { return mEntries; }
    void clear() { mEntries.clear(); }

private:
    std::vector<host::Connection> mConnections;
    std::vector<std::string> mEntries;
};

}  // namespace app_test
