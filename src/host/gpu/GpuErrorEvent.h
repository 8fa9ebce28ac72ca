#pragma once
#include <string>

#include "host/core/EventSource.h"

namespace host {

// A device failure delivered as an event (a context request that could not be served).
class GpuErrorEvent : public Event {
public:
    GpuErrorEvent(std::string type, int errorID, std::string text)
        : Event(std::move(type)), mErrorID(errorID), mText(std::move(text)) {}

    int errorID() const { return mErrorID; }
    const std::string& text() const { return mText; }

private:
    int mErrorID;
    std::string mText;
};

}  // namespace host
