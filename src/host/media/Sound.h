#pragma once
// An MP3 sound, loaded by URL or from bytes in memory and decoded on the decode worker.
//
// play() may be called at once: channels asked for while the sound decodes start when it is ready (the
// decode's completion runs on the main thread in a later loop turn). A sound that cannot be read or
// decoded reports one line naming it (setFailureReport) and stays silent; its channels end without a
// sound or an event.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/Ref.h"
#include "host/media/PcmBuffer.h"
#include "host/media/SoundChannel.h"
#include "host/media/SoundTransform.h"

namespace host {

class Sound : public RefCounted {
public:
    // Tells of a sound that could not be loaded; `problem` is "<file>: <reason>".
    using FailureReport = std::function<void(const std::string& problem)>;

    Sound() = default;
    // Starts loading at once.
    explicit Sound(std::string_view url);
    ~Sound() override;

    // A URL as the game's data give it, "../assets/X" naming <application folder>/assets/X; paths that
    // leave the application folder are refused. A sound loads once: a second load raises
    // IllegalOperationError.
    void load(std::string_view url);
    // The same from MP3 bytes already in memory; `name` stands in for the URL in messages and recordings.
    void loadFromBytes(std::vector<std::uint8_t> bytes, std::string name);

    // Plays from `startTime` ms, max(1, `loops`) times, each repetition starting at `startTime` again;
    // without a transform at full volume. Always returns a channel (an ended one when nothing was loaded
    // or loading failed).
    Ref<SoundChannel> play(double startTime = 0, int loops = 0,
                           const std::optional<SoundTransform>& transform = std::nullopt);

    const std::string& url() const { return mUrl; }
    // A label the application gives the sound to say which of its channels it plays on ("background",
    // "item", ...). Every later play carries it, so a recording tells the channels apart; empty by
    // default.
    const std::string& tag() const { return mTag; }
    void setTag(std::string_view value) { mTag = value; }
    // Length in ms; 0 until decoded, and for a sound that failed.
    double length() const { return mPcm ? mPcm->durationMs() : 0; }
    bool isBuffering() const { return mState == State::Loading; }

    // Where the line of each sound that cannot be loaded goes: by default it is traced,
    // "Sound not played: <problem>", each time a sound of that file fails; an application that reports
    // damaged files its own way (the game: each once in the run) takes the problems. An empty report
    // traces them again. The current sink hears of every failure all the same (SoundSink::loadFailed).
    static void setFailureReport(FailureReport report);

private:
    struct Load;
    enum class State { Empty, Loading, Ready, Failed };

    void begin(std::string name);
    void start(std::shared_ptr<Load> load);
    void finish(Load& load);
    void fail(std::string_view problem);

    State mState = State::Empty;
    std::string mUrl;
    std::string mTag;
    std::shared_ptr<Load> mLoad;
    std::shared_ptr<const PcmBuffer> mPcm;
    std::vector<WeakRef<SoundChannel>> mWaiting;  // channels asked for while loading
};

}  // namespace host
