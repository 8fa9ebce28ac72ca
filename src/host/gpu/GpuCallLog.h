#pragma once
// The lines a recording device writes, one per device call, in call order. Shared by every context
// a surface creates, so one log shows a whole run across context losses.
#include <string>
#include <utility>
#include <vector>

namespace host {

class GpuCallLog {
public:
    void add(std::string line) { mLines.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return mLines; }
    // Hands out the lines written so far and starts afresh (tests compare one step at a time).
    std::vector<std::string> take() { return std::exchange(mLines, {}); }
    void clear() { mLines.clear(); }

private:
    std::vector<std::string> mLines;
};

}  // namespace host
