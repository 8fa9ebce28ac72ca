#pragma once
// The modifier keys held while an input event happened; input events carry them as their own fields.
namespace host {

struct KeyModifiers {
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
    bool commandKey = false;

    friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

}  // namespace host
