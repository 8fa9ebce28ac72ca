/*
 * Hands each line to the innermost live capture, or to stderr without one; captures are chained
 * through mOuter, so they must end in reverse order of creation.
 */
#include "host/core/Trace.h"

#include <cstdio>

namespace host {

namespace {
ScopedTraceCapture* gCapture = nullptr;
}

void trace(std::string_view line) {
    if (gCapture) {
        gCapture->mLines.emplace_back(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

ScopedTraceCapture::ScopedTraceCapture() : mOuter(gCapture) { gCapture = this; }
ScopedTraceCapture::~ScopedTraceCapture() { gCapture = mOuter; }

}  // namespace host
