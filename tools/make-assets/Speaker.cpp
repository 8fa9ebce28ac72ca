#include "Speaker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "Process.h"

namespace makeassets {
namespace {

constexpr std::string_view kVoice = "voice_cmu_us_slt_arctic_hts";
// hts_engine's speech rate: at 1 the voice reads sentences at about 200 words a minute, too fast for a
// four-year-old; 0.72 with the pauses between sentences gives about 140.
constexpr std::string_view kSpeed = "0.72";
constexpr double kSentencePause = 0.35;
// Words of the game that the voice's lexicon lacks and its letter-to-sound rules say wrongly.
constexpr std::string_view kPronunciations[] = {
    R"(("bathyscaphe" n (((b ae th) 1) ((ih) 0) ((s k ey f) 0))))",
    R"(("camomile" n (((k ae) 1) ((m ax) 0) ((m ay l) 0))))",
    R"(("courgette" n (((k ao r) 0) ((zh eh t) 1))))",
};
// Speech is cut where it fades this far under the loudness of its loudest sentence: the breath before a
// word is kept, the hiss of nothing is not, and as the mix brings every voice to one loudness, every voice
// starts and ends at the same level.
constexpr double kEdgeBelowLoudnessDb = 35;

std::string schemeString(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// A text is cut after ".", "!" or "?" followed by a space.
std::vector<std::string> sentencesOf(std::string_view text) {
    std::vector<std::string> sentences;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') && i + 1 < text.size() &&
            text[i + 1] == ' ') {
            sentences.emplace_back(text.substr(start, i + 1 - start));
            start = i + 2;
        }
    if (start < text.size()) sentences.emplace_back(text.substr(start));
    return sentences;
}

}  // namespace

std::string Speaker::settings() {
    std::string settings = "festival," + std::string(kVoice) + ",r" + std::string(kSpeed) + ",pause" +
                           std::to_string(kSentencePause) + ",edge" + std::to_string(kEdgeBelowLoudnessDb);
    for (std::string_view entry : kPronunciations) settings.append(",").append(entry);
    return settings;
}

void Speaker::checkInstalled() const {
    std::call_once(mChecked, [] {
        if (Process::probe({"festival", "--version"}) != 0)
            throw std::runtime_error(
                "the speech synthesiser festival is not installed (Debian package festival): run "
                "scripts/install-deps");
        if (Process::probe({"festival", "--batch", "(" + std::string(kVoice) + ")"}) != 0)
            throw std::runtime_error("Festival's voice " + std::string(kVoice) +
                                     " is not installed (Debian package festvox-us-slt-hts): run "
                                     "scripts/install-deps");
    });
}

Wave Speaker::speak(std::string_view text, const std::string& scratch) const {
    checkInstalled();
    const std::vector<std::string> sentences = sentencesOf(text);
    // One Festival run loads the voice once for all the sentences. Its default heap (about 330 MB, cleared
    // at start) costs more time than the speaking; a million cells is ample for a few sentences.
    std::vector<std::string> command = {
        "festival",
        "--heap",
        "1000000",
        "--batch",
        "(" + std::string(kVoice) + ")",
        "(set! hts_engine_params (cons (list \"-r\" " + std::string(kSpeed) + ") hts_engine_params))"};
    for (std::string_view entry : kPronunciations)
        command.push_back("(lex.add.entry '" + std::string(entry) + ")");
    std::vector<std::string> files;
    for (std::size_t k = 0; k < sentences.size(); ++k) {
        files.push_back(scratch + ".sentence" + std::to_string(k) + ".wav");
        command.push_back("(utt.save.wave (utt.wave.resample (utt.synth (Utterance Text " +
                          schemeString(sentences[k]) + ")) " + std::to_string(mRate) + ") " +
                          schemeString(files.back()) + " 'riff)");
    }
    Process::run(command);

    std::vector<Wave> spoken;
    double loudest = -INFINITY;
    for (const std::string& file : files) {
        spoken.push_back(Wave::read(file));
        std::filesystem::remove(file);
        if (spoken.back().rate != mRate) throw std::runtime_error("festival spoke at an unexpected rate");
        loudest = std::max(loudest, spoken.back().loudness());
    }
    Wave speech{mRate, {}};
    for (Wave& sentence : spoken) {
        sentence.trim(loudest - kEdgeBelowLoudnessDb);
        if (!speech.samples.empty()) speech.appendSilence(kSentencePause);
        speech.append(sentence);
    }
    return speech;
}

}  // namespace makeassets
