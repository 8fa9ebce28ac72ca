#include "host/media/Sound.h"

#include <optional>
#include <utility>

#include "host/core/DecodeWorker.h"
#include "host/core/Error.h"
#include "host/core/Scheduler.h"
#include "host/core/Trace.h"
#include "host/files/File.h"
#include "host/files/FileStream.h"
#include "host/media/Mp3Decoder.h"
#include "host/media/SoundSink.h"

namespace host {

namespace {

Sound::FailureReport& failureReport() {
    static Sound::FailureReport installed;
    return installed;
}

}  // namespace

void Sound::setFailureReport(FailureReport report) {
    failureReport() = std::move(report);
}

// Shared between the sound and its decode job. The worker fills `pcm` or `problem`; the main thread reads
// them once the posted completion runs (the scheduler's lock orders the two).
struct Sound::Load {
    Sound* owner;  // main thread only; cleared when the sound goes away before its decode
    std::string name;
    std::optional<File> file;         // read by the worker, or
    std::vector<std::uint8_t> bytes;  // given in memory
    std::shared_ptr<const PcmBuffer> pcm;
    std::string problem;

    // Named as the file layer names it, so that every message about the sound says the same path.
    const std::string& path() const { return file ? file->relativePath() : name; }
    // Main thread.
    void deliver() {
        if (owner) owner->finish(*this);
    }
};

Sound::Sound(std::string_view url) {
    load(url);
}

Sound::~Sound() {
    if (mLoad) mLoad->owner = nullptr;
}

void Sound::begin(std::string name) {
    if (mState != State::Empty) throw IllegalOperationError("Sound " + mUrl + " is already loaded");
    mUrl = std::move(name);
    mState = State::Loading;
}

void Sound::load(std::string_view url) {
    begin(std::string(url));
    auto load = std::make_shared<Load>(Load{this, mUrl, std::nullopt, {}, nullptr, {}});
    try {
        load->file = File::resolveUrl(url);
    } catch (const Error& refused) {
        fail(refused.what());
        return;
    }
    start(std::move(load));
}

void Sound::loadFromBytes(std::vector<std::uint8_t> bytes, std::string name) {
    begin(std::move(name));
    start(std::make_shared<Load>(Load{this, mUrl, std::nullopt, std::move(bytes), nullptr, {}}));
}

void Sound::start(std::shared_ptr<Load> load) {
    mLoad = load;
    std::string path = load->path();
    auto decode = [load] {
        if (load->file) {
            ByteArray contents = FileStream::readAll(*load->file);
            load->bytes.assign(contents.bytes().begin(), contents.bytes().end());
        }
        load->pcm = std::make_shared<const PcmBuffer>(Mp3Decoder::decode(load->bytes, load->path()));
        load->bytes = {};
        Scheduler::main().post([load] { load->deliver(); });
    };
    auto failed = [load](const PlatformError& failure) {
        load->bytes = {};
        load->problem = failure.what();
        load->deliver();
    };
    DecodeWorker::shared().submit(std::move(path), std::move(decode), std::move(failed));
}

void Sound::finish(Load& load) {
    Ref<Sound> keep(this);  // starting the last waiting channel may release the sound
    mLoad.reset();
    if (!load.pcm) {
        fail(load.problem);
        return;
    }
    mPcm = load.pcm;
    mState = State::Ready;
    for (const WeakRef<SoundChannel>& waiting : std::exchange(mWaiting, {}))
        if (Ref<SoundChannel> channel = waiting.lock()) channel->begin(mPcm);
}

void Sound::fail(std::string_view problem) {
    mState = State::Failed;
    if (failureReport())
        failureReport()(std::string(problem));
    else
        trace("Sound not played: " + std::string(problem));
    SoundSink::current().loadFailed(std::string(problem));
    for (const WeakRef<SoundChannel>& waiting : std::exchange(mWaiting, {}))
        if (Ref<SoundChannel> channel = waiting.lock()) channel->silence();
}

Ref<SoundChannel> Sound::play(double startTime, int loops, const std::optional<SoundTransform>& transform) {
    Ref<SoundChannel> channel =
        SoundChannel::create(SoundSink::current(), Ref<Sound>(this),
                             {mUrl, startTime, loops, transform.value_or(SoundTransform{}), mTag});
    switch (mState) {
        case State::Loading:
            mWaiting.emplace_back(channel);
            break;
        case State::Ready:
            channel->begin(mPcm);
            break;
        case State::Empty:
        case State::Failed:
            channel->silence();
            break;
    }
    return channel;
}

}  // namespace host
