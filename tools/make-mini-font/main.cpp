// make-mini-font: turns the hand-drawn glyphs of the built-in "mini" font into the framework's
// compiled-in font data, and optionally into a 4x preview for a person to read.
//
//   make-mini-font [--preview OUT.png] GLYPHS.txt OUTPUT_DIR
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "FontAtlas.h"
#include "FontDataWriter.h"
#include "FontPreview.h"
#include "GlyphSource.h"
#include "PngFile.h"

namespace {

using namespace minifont;

// The font covers printable ASCII, the printable part of Latin-1 and the euro sign: nothing more, nothing less.
void checkCoverage(const std::vector<Glyph>& glyphs) {
    std::set<int> required;
    for (int code = 32; code <= 126; ++code) required.insert(code);
    for (int code = 161; code <= 255; ++code) required.insert(code);
    required.insert(8364);
    std::set<int> drawn;
    for (const Glyph& glyph : glyphs) drawn.insert(glyph.code);
    std::string problems;
    for (int code : required)
        if (!drawn.contains(code)) problems += " missing " + std::to_string(code) + ";";
    for (int code : drawn)
        if (!required.contains(code)) problems += " unexpected " + std::to_string(code) + ";";
    if (!problems.empty()) throw std::runtime_error("the glyphs do not cover the font's characters:" + problems);
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

int usage() {
    std::fputs("usage: make-mini-font [--preview OUT.png] GLYPHS.txt OUTPUT_DIR\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string preview;
    if (args.size() >= 2 && args[0] == "--preview") {
        preview = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2) return usage();
    try {
        GlyphSource source(readFile(args[0]), args[0]);
        checkCoverage(source.glyphs());
        FontAtlas atlas(source.glyphs());
        FontDataWriter::write(atlas, args[1]);
        if (!preview.empty()) PngFile::write(FontPreview::render(atlas), preview);
        std::printf("%zu glyphs packed; font data written to %s\n", atlas.glyphs().size(), args[1].c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-mini-font: %s\n", error.what());
        return 1;
    }
    return 0;
}
