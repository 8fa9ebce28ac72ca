#pragma once
// The debug log: one line per call. Tests capture it with ScopedTraceCapture.
#include <string>
#include <string_view>
#include <vector>

namespace host {

void trace(std::string_view line);

// While alive, trace lines are collected here instead of going to stderr. Captures nest: the innermost
// one receives the lines.
class ScopedTraceCapture {
public:
    ScopedTraceCapture();
    ~ScopedTraceCapture();
    ScopedTraceCapture(const ScopedTraceCapture&) = delete;
    ScopedTraceCapture& operator=(const ScopedTraceCapture&) = delete;

    const std::vector<std::string>& lines() const { return mLines; }
    void clear() { mLines.clear(); }

private:
    friend void trace(std::string_view);
    std::vector<std::string> mLines;
    ScopedTraceCapture* mOuter;
};

}  // namespace host
