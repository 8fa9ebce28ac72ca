#pragma once
// Loads a picture file for the native display list (the platform's image Loader): the file is read at
// once and decoded on the image decoder, and the picture arrives as a Bitmap in a later loop turn,
// announced by "complete". A file that is refused, missing, unreadable or not a picture announces
// "ioError" instead, in a later turn as well; error() then tells the file and the problem.
#include <string>
#include <string_view>

#include "host/core/EventSource.h"
#include "host/core/Ref.h"
#include "host/display/Bitmap.h"

namespace host {

class Loader final : public RefCounted, public EventSource {
public:
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view IO_ERROR = "ioError";

    // A URL as the program gives it: "../assets/X" names <application folder>/assets/X. Loading again
    // replaces what was loaded or under way.
    void load(std::string_view url);
    // Lets go of the picture; a load under way is forgotten.
    void unload();

    // The loaded picture; null before "complete" and after unload().
    const Ref<Bitmap>& content() const { return mContent; }
    // After "ioError", the problem, naming the file; empty otherwise.
    const std::string& error() const { return mError; }

private:
    void finish(std::uint64_t load, Ref<BitmapData> picture);
    void fail(std::uint64_t load, std::string problem);

    Ref<Bitmap> mContent;
    std::string mError;
    std::uint64_t mLoad = 0;  // the number of the load under way; results of older ones are dropped
};

}  // namespace host
