#include "host/app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <system_error>

#include "host/core/Error.h"
#include "host/stage/Keyboard.h"

namespace host {

namespace {

using Kind = InputCommand::Kind;

// The length of the printable character at the start of `text`, 0 when its first byte must be escaped:
// a C0 control or DEL, a C1 control (U+0080 to U+009F, which some terminals obey), or a byte that begins
// no valid UTF-8 character (a raw 0x9B is an escape introducer to some terminals; an overlong form, a
// surrogate or a truncated sequence may be read as one). A script may come from anywhere, and such a byte
// in an error line could drive the terminal that shows it, or in a file name reach one later.
std::size_t printableAt(std::string_view text) {
    // The lead byte of each multi-byte UTF-8 form (its bits under `mask`), and the least code it may
    // carry (anything below has a shorter form).
    struct Form {
        unsigned char mask, lead;
        std::size_t length;
        char32_t least;
    };
    static constexpr Form kForms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) >= 0x20 && byte(0) < 0x7F) return 1;
    const auto form = std::find_if(std::begin(kForms), std::end(kForms),
                                   [lead = byte(0)](const Form& f) { return (lead & f.mask) == f.lead; });
    // A control, DEL, a continuation byte, or a byte no character begins with.
    if (form == std::end(kForms) || text.size() < form->length) return 0;
    char32_t code = byte(0) & ~form->mask & 0xFF;
    for (std::size_t i = 1; i < form->length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i) & 0x3F);
    }
    const bool valid = code >= form->least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return valid && code >= 0xA0 ? form->length : 0;
}

bool printable(std::string_view text) {
    for (std::size_t i = 0, length = 0; i < text.size(); i += length)
        if ((length = printableAt(text.substr(i))) == 0) return false;
    return true;
}

// A word as errors quote it: whole when short, else its first characters and an ellipsis; every byte that
// is not part of a printable character is shown as \xNN.
std::string excerpt(std::string_view word) {
    constexpr std::size_t kExcerpt = 24;
    std::string quoted = "'";
    std::size_t i = 0;
    while (i < word.size() && i < kExcerpt) {
        if (const std::size_t length = printableAt(word.substr(i))) {
            quoted.append(word.substr(i, length));
            i += length;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(word[i++]));
        quoted += escaped;
    }
    quoted.append(i == word.size() ? "'" : "...'");
    return quoted;
}

[[noreturn]] void failAt(std::string_view name, int number, const std::string& problem) {
    throw ArgumentError(std::string(name) + ":" + std::to_string(number) + ": " + problem);
}

// A restore without a loss before it would make the driver lose the running context to restore it: the
// run would then report a loss the script never asked for. Commands run by frame, those of one frame in
// the order they are written.
void checkRestores(const std::vector<InputCommand>& commands) {
    std::vector<const InputCommand*> context;
    for (const InputCommand& command : commands)
        if (command.kind == Kind::LoseContext || command.kind == Kind::RestoreContext) context.push_back(&command);
    std::stable_sort(context.begin(), context.end(),
                     [](const InputCommand* a, const InputCommand* b) { return a->frame < b->frame; });
    bool lost = false;
    for (const InputCommand* command : context) {
        if (command->kind == Kind::RestoreContext && !lost)
            throw ArgumentError(command->origin + ": 'restore-context' has no lost context to restore");
        lost = command->kind == Kind::LoseContext;
    }
}

const std::map<std::string_view, std::uint32_t, std::less<>>& keyNames() {
    static const std::map<std::string_view, std::uint32_t, std::less<>> names{
        {"shift", Keyboard::SHIFT},   {"control", Keyboard::CONTROL},     {"ctrl", Keyboard::CONTROL},
        {"command", Keyboard::COMMAND}, {"alt", Keyboard::ALTERNATE},    {"escape", Keyboard::ESCAPE},
        {"enter", Keyboard::ENTER},   {"space", Keyboard::SPACE},         {"tab", Keyboard::TAB},
        {"backspace", Keyboard::BACKSPACE}, {"delete", Keyboard::DELETE}, {"left", Keyboard::LEFT},
        {"right", Keyboard::RIGHT},   {"up", Keyboard::UP},               {"down", Keyboard::DOWN}};
    return names;
}

class LineParser {
public:
    LineParser(std::string_view line, std::string_view name, int number) : mName(name), mNumber(number) {
        std::istringstream words{std::string(line)};
        for (std::string word; words >> word;) mWords.push_back(std::move(word));
    }

    bool blank() const { return mWords.empty(); }
    std::size_t size() const { return mWords.size(); }
    const std::string& word(std::size_t i) const { return mWords[i]; }

    [[noreturn]] void fail(const std::string& problem) const { failAt(mName, mNumber, problem); }
    std::string origin() const { return std::string(mName) + ":" + std::to_string(mNumber); }

    void expectWords(std::size_t count) const {
        if (mWords.size() != count) fail(excerpt(mWords[1]) + " takes " + std::to_string(count - 2) + " argument(s)");
    }

    int frame() const {
        int value = -1;
        const std::string& text = mWords[0];
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < 0)
            fail("a line starts with its frame number, not " + excerpt(text));
        return value;
    }

    double coordinate(std::size_t i) const {
        double value = NAN;
        const std::string& text = mWords[i];
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
            fail(excerpt(text) + " is not a position");
        if (std::abs(value) > InputScript::MAX_POSITION)
            fail(excerpt(text) + " is too far off the stage (at most " +
                 std::to_string(static_cast<int>(InputScript::MAX_POSITION)) + " pixels either way)");
        return value;
    }

    std::uint32_t key(std::size_t i) const {
        const std::string& text = mWords[i];
        if (text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])))
            return static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(text[0])));
        if (text.size() == 1 && std::isdigit(static_cast<unsigned char>(text[0])))
            return Keyboard::NUMBER_0 + static_cast<std::uint32_t>(text[0] - '0');
        if (auto named = keyNames().find(text); named != keyNames().end()) return named->second;
        unsigned code = 256;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
        if (error != std::errc{} || end != text.data() + text.size() || code > 255) fail("unknown key " + excerpt(text));
        return code;
    }

private:
    std::string_view mName;
    int mNumber;
    std::vector<std::string> mWords;
};

void parseLine(const LineParser& line, std::vector<InputCommand>& out) {
    if (line.size() < 2) line.fail("a frame number needs a command");
    InputCommand command;
    command.frame = line.frame();
    command.origin = line.origin();
    const std::string& verb = line.word(1);
    auto pointer = [&](Kind kind) {
        line.expectWords(4);
        command.kind = kind;
        command.x = line.coordinate(2);
        command.y = line.coordinate(3);
        out.push_back(command);
    };
    auto plain = [&](Kind kind) {
        line.expectWords(2);
        command.kind = kind;
        out.push_back(command);
    };
    if (verb == "tap") {
        pointer(Kind::Press);
        out.push_back(out.back());
        out.back().kind = Kind::Release;
    } else if (verb == "press") {
        pointer(Kind::Press);
    } else if (verb == "move") {
        pointer(Kind::Move);
    } else if (verb == "release") {
        pointer(Kind::Release);
    } else if (verb == "key") {
        if (line.size() != 3 && line.size() != 4) line.fail("'key' takes a key and optionally down or up");
        command.keyCode = line.key(2);
        const std::string action = line.size() == 4 ? line.word(3) : "";
        if (!action.empty() && action != "down" && action != "up")
            line.fail("a key goes down or up, not " + excerpt(action));
        if (action != "up") {
            command.kind = Kind::KeyDown;
            out.push_back(command);
        }
        if (action != "down") {
            command.kind = Kind::KeyUp;
            out.push_back(command);
        }
    } else if (verb == "deactivate") {
        plain(Kind::Deactivate);
    } else if (verb == "activate") {
        plain(Kind::Activate);
    } else if (verb == "lose-context") {
        plain(Kind::LoseContext);
    } else if (verb == "restore-context") {
        plain(Kind::RestoreContext);
    } else if (verb == "capture") {
        line.expectWords(3);
        command.kind = Kind::Capture;
        command.file = line.word(2);
        if (!printable(command.file))
            line.fail("a capture's file name has a control character or a byte that is not UTF-8: " +
                      excerpt(command.file));
        out.push_back(command);
    } else {
        line.fail("unknown command " + excerpt(verb));
    }
}

}  // namespace

std::vector<InputCommand> InputScript::parse(std::string_view text, std::string_view name) {
    std::vector<InputCommand> commands;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.size() > MAX_LINE_LENGTH)
            failAt(name, number, "the line is longer than " + std::to_string(MAX_LINE_LENGTH) + " characters");
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const LineParser parser(line, name, number);
        if (!parser.blank()) parseLine(parser, commands);
    }
    checkRestores(commands);
    return commands;
}

std::int64_t InputScript::length(const std::vector<InputCommand>& commands) {
    std::int64_t frames = 0;
    for (const InputCommand& command : commands) frames = std::max(frames, std::int64_t{command.frame} + 1);
    return frames;
}

std::vector<InputCommand> InputScript::load(const std::filesystem::path& file) {
    auto refuse = [&file](const std::string& problem) { return PlatformError(file.string() + ": " + problem); };
    // Checked before opening: opening a pipe would already wait for a writer.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error || !std::filesystem::exists(status)) throw refuse("the input script cannot be read");
    if (!std::filesystem::is_regular_file(status)) throw refuse("the input script is not a regular file");
    const std::string tooLarge = "the input script is larger than " + std::to_string(MAX_SCRIPT_BYTES) + " bytes";
    if (std::filesystem::file_size(file, error) > MAX_SCRIPT_BYTES) throw refuse(tooLarge);

    std::ifstream in(file, std::ios::binary);
    if (!in) throw refuse("the input script cannot be read");
    // Read up to one byte past the limit, in case the file grew after it was measured.
    std::string text(MAX_SCRIPT_BYTES + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) throw refuse("the input script cannot be read");
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MAX_SCRIPT_BYTES) throw refuse(tooLarge);
    return parse(text, file.string());
}

}  // namespace host
