/*
 * Produces the MP3 files the media tests decode: writeToneMp3 creates the target's folder, writes
 * a 16-bit PCM WAV next to the target, runs lame on it and deletes the WAV. TempFolder owns a
 * fresh directory and removes it with its contents when destroyed.
 */
#include "host/media/ToneMp3.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>

// POSIX leaves this declaration to the program; run passes it on so that the child inherits the
// environment.
extern char** environ;

namespace host::test {

namespace {
// Writes the low bytes of value, least significant first, as WAV requires: 44100 in 4 bytes
// becomes 44 AC 00 00.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

void writeWav(const Tone& tone, const std::filesystem::path& file) {
    const auto frames = static_cast<std::uint32_t>(tone.durationMs * tone.sampleRate / 1000);
    const std::uint32_t dataBytes = frames * tone.channels * 2;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 36 remaining header bytes plus the
    // samples.
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, tone.channels, 2);
    put(out, tone.sampleRate, 4);
    put(out, tone.sampleRate * tone.channels * 2, 4);
    put(out, tone.channels * 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double s = std::sin(2 * std::numbers::pi * tone.frequency * i / tone.sampleRate);
        const auto sample = static_cast<std::int16_t>(std::lround(12000 * s));
        for (int c = 0; c < tone.channels; ++c) put(out, static_cast<std::uint16_t>(sample), 2);
    }
}

// Takes the strings by value because argv points into their writable buffers until the spawn is
// done. Returns the exit code, or -1 when the program could not be started or did not exit
// normally.
int run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nimble-media-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters in pattern itself.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    mPath = std::filesystem::canonical(pattern);
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

void writeToneMp3(const Tone& tone, const std::filesystem::path& target) {
    std::filesystem::create_directories(target.parent_path());
    const std::filesystem::path wav = target.string() + ".wav";
    writeWav(tone, wav);
    // A fatal assertion leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(run({"lame", "--quiet", wav.string(), target.string()}), 0) << "lame could not encode " << target;
    std::filesystem::remove(wav);
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace host::test
