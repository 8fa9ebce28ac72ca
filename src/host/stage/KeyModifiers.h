#pragma once
// The modifier keys held while an input event happened.
namespace host {

struct KeyModifiers {
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
    bool commandKey = false;

    friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

}  // namespace host
