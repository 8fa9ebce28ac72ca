#pragma once
// While it lives, the process's standard error goes nowhere: around a library call that prints its own
// diagnostics (the sound library's configuration noise when there is no sound device, a display
// library's complaint about a missing session) where the caller reports the outcome in one line of its
// own. Standard error comes back as it was, also when the call throws.
namespace host {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int mSaved = -1;
};

}  // namespace host
