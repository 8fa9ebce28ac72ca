#pragma once
// MP3 test material made at test time: a sine tone written as a WAV file and encoded by the `lame`
// command, in a temporary folder that is removed afterwards.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace host::test {

struct Tone {
    int sampleRate = 44100;
    int channels = 2;
    double durationMs = 2000;
    double frequency = 440;
};

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

// Encodes `tone` to an MP3 file at `target` (folders created); fails the test when lame is missing.
void writeToneMp3(const Tone& tone, const std::filesystem::path& target);
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file);

}  // namespace host::test
