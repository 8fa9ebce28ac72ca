/*
 * Turns the asset plan and the picture catalogue into files under one root folder. A run queues
 * sound, atlas and picture jobs, writes the atlas descriptions on the calling thread, and then
 * hands the jobs to the thread pool. Jobs record what they made in the shared manifest, so entries
 * can arrive from several threads at once. The manifest is counted and written last, which relies
 * on the pool returning only when its jobs are done.
 */
#include "AssetGenerator.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

#include "AtlasWriter.h"
#include "Canvas.h"
#include "ChromePainter.h"
#include "EmojiFont.h"
#include "ScenePainter.h"
#include "SoundMaker.h"
#include "ThreadPool.h"
#include "game/data/AssetsCatalogueData.h"

namespace makeassets {
namespace {

std::string sizeText(const Canvas& c) {
    return std::to_string(c.width()) + "x" + std::to_string(c.height());
}

// The enum's numeric value is the index, so the names must stay in the order of Sfx, and a new
// value needs its name at the same position.
std::string_view sfxName(Sfx sfx) {
    static constexpr std::string_view kNames[] = {
        "",           "boing",        "giggle",       "squeak",      "fanfare", "trumpet",
        "flute",      "violin",       "accordion",    "piano",       "drum",    "guitar",
        "menu music", "game 1 music", "game 2 music", "game 3 music"};
    return kNames[static_cast<int>(sfx)];
}

// Joins the parts in playing order with single spaces: a drum before, the text "Hello" and a
// giggle after give "[drum] Hello [giggle]".
std::string soundDetail(const SoundDesign& d) {
    std::string detail;
    auto bracketed = [&detail](Sfx sfx) {
        if (!detail.empty()) detail.append(" ");
        detail.append("[").append(sfxName(sfx)).append("]");
    };
    if (d.before != Sfx::None) bracketed(d.before);
    if (!d.text.empty()) detail.append(detail.empty() ? "" : " ").append(d.text);
    if (d.after != Sfx::None) bracketed(d.after);
    return detail;
}

// Music is tested first, since a tune without text would otherwise count as an instrument. The
// comparison relies on the music values being the last ones in Sfx.
std::string_view soundKind(const SoundDesign& d) {
    if (d.after >= Sfx::MenuMusic) return "music";
    if (d.text.empty()) return "instrument";
    return d.before == Sfx::None && d.after == Sfx::None ? "voice" : "voice+sound";
}

}  // namespace

AssetGenerator::AssetGenerator(std::filesystem::path assetsRoot, std::filesystem::path soundCache)
    : mRoot(std::move(assetsRoot)), mSoundCache(std::move(soundCache)), mPlan(AssetPlan::fromTables()) {}

// Maps an app path to its place under the root: "assets/a/b.png" becomes a/b.png below mRoot. The
// work is purely lexical, so the file need not exist. A path outside assets comes out as "../..."
// and an absolute one as empty; both are refused.
std::filesystem::path AssetGenerator::fileOf(std::string_view appPath) const {
    const std::filesystem::path relative = std::filesystem::path(appPath).lexically_relative("assets");
    if (relative.empty() || relative.native().starts_with(".."))
        throw std::runtime_error("not an assets path: " + std::string(appPath));
    return mRoot / relative;
}

AssetGenerator::Summary AssetGenerator::run(unsigned threads) {
    std::filesystem::create_directories(mRoot);
    std::vector<std::function<void()>> jobs;

    // The longest jobs first, so no thread is left with a big one at the end.
    const SoundMaker sounds(mSoundCache);
    // Jobs on different threads increment this. They hold it and the sound maker by reference, so
    // both must live until the pool has finished.
    std::atomic<std::size_t> reused{0};
    std::vector<const SoundPlan*> soundOrder;
    for (const SoundPlan& s : mPlan.sounds()) soundOrder.push_back(&s);
    // Music goes to the front; the stable sort keeps the plan's order within both groups.
    std::stable_sort(soundOrder.begin(), soundOrder.end(), [](const SoundPlan* a, const SoundPlan* b) {
        return (a->design->after >= Sfx::MenuMusic) > (b->design->after >= Sfx::MenuMusic);
    });
    // The pointer is captured by value because the loop variable changes with the next sound; the
    // plan it points into must stay unchanged until the jobs have run.
    for (const SoundPlan* s : soundOrder)
        jobs.push_back([this, s, &sounds, &reused] {
            const std::filesystem::path target = fileOf(s->file);
            if (sounds.make(*s->design, target)) ++reused;
            mManifest.add({target.lexically_relative(mRoot).string(), std::string(soundKind(*s->design)), "",
                           soundDetail(*s->design)});
        });
    for (const AtlasPlan& atlas : mPlan.atlases())
        jobs.push_back([this, &atlas] { AtlasWriter::write(atlas, mRoot, mManifest); });
    addPictureJobs(jobs);

    // A description that cannot be written throws here, before any job has started.
    writeDescriptions();
    ThreadPool::runAll(jobs, threads);
    Summary summary;
    summary.files = mManifest.count() + 1;
    summary.bytes = mManifest.write(mRoot);
    summary.soundsReused = reused;
    return summary;
}

void AssetGenerator::addPictureJobs(std::vector<std::function<void()>>& jobs) {
    mManifest.addSource("pictures: " + EmojiFont::file() + ", version " + EmojiFont::shared().version());
    // This picture and the logo go straight into the root, which run has already created, so they
    // make no folder of their own.
    jobs.push_back([this] {
        Canvas canvas(256, 128);
        ChromePainter(canvas).loader();
        canvas.writePng(mRoot / "loader.png");
        mManifest.add({"loader.png", "picture", sizeText(canvas), "Loading…"});
    });
    jobs.push_back([this] {
        Canvas canvas(1136, 640);
        ChromePainter(canvas).logo();
        canvas.writePng(mRoot / "logo.png");
        mManifest.add({"logo.png", "picture", sizeText(canvas), "logo"});
    });
    for (const game::data::CataloguePicture& picture : game::data::AssetsCatalogueData::pictures)
        addCatalogueJob(jobs, picture.key, picture.file);
}

// The key is matched to a design while the job list is built, so an unknown key stops the run
// before any drawing; only the drawing itself is deferred.
void AssetGenerator::addCatalogueJob(std::vector<std::function<void()>>& jobs, std::string_view key,
                                     std::string_view file) {
    const std::filesystem::path target = fileOf(file);
    // Wraps a size and a drawing function into a queued job. The job owns copies of the path, key
    // and function, because it runs after this call has returned.
    auto job = [this, target, key = std::string(key)](int width, int height, auto draw) {
        return [this, target, key, width, height, draw] {
            Canvas canvas(width, height);
            draw(canvas);
            // Jobs may share a folder; creating one that already exists is not an error.
            std::filesystem::create_directories(target.parent_path());
            canvas.writePng(target);
            mManifest.add({target.lexically_relative(mRoot).string(), "catalogue", sizeText(canvas), key});
        };
    };
    const std::string k(key);
    // Keys must match the catalogue letter for letter, "Backgroung" included.
    static const std::map<std::string, std::pair<std::uint32_t, std::string>> kMenuBackgrounds = {
        {"MainMenuBackgroungBlue_1024x768", {0x3a8ef0, "Who is who?"}},
        {"MainMenuBackgroungGreen_1024x768", {0x3ab85a, "Puzzles"}},
        {"MainMenuBackgroungDarkBlue_1024x768", {0x2a3a9a, "Logic"}}};
    struct GameButton {
        std::string word, picture;
        std::uint32_t colour;
    };
    static const std::map<std::string, GameButton> kGameButtons = {
        {"Game1Button_1024x768", {"Who is who?", "🐞", 0x5ab0ff}},
        {"Game2Button_1024x768", {"Puzzles", "🧩", 0x6ad46a}},
        {"Game3Button_1024x768", {"Logic", "🐭", 0xb08aff}}};

    // "Game<g>Screen<s>" + "_1024x768" (thumbnail), "Bg_1024x768" (960 wide) or "Bg_1024x768_5" (1136 wide)
    int game = 0, screen = 0, consumed = 0;
    // %n stores the characters read but does not add to the result, so a page key yields 2.
    // "Game1Screen3Bg_1024x768_5" gives game 1, screen 3 and consumed 12, leaving "Bg_1024x768_5".
    // "Game1Button_1024x768" converts only one number and falls through to the tables. %1d takes a
    // single digit, so a two-digit screen would leave a digit in the suffix and match no page
    // design.
    const bool pageKey = std::sscanf(k.c_str(), "Game%1dScreen%1d%n", &game, &screen, &consumed) == 2;
    const std::string_view suffix =
        pageKey ? std::string_view(k).substr(static_cast<std::size_t>(consumed)) : "";
    if (suffix == "_1024x768" || suffix == "Bg_1024x768" || suffix == "Bg_1024x768_5") {
        if (suffix == "_1024x768") {
            jobs.push_back(job(240, 160, [this, game, screen](const Canvas& c) {
                ScenePainter(c, mPlan).thumbnail(game, screen);
            }));
        } else {
            jobs.push_back(job(
                suffix.ends_with("_5") ? 1136 : 960, 640,
                [this, game, screen](const Canvas& c) { ScenePainter(c, mPlan).background(game, screen); }));
        }
    } else if (auto bg = kMenuBackgrounds.find(k); bg != kMenuBackgrounds.end()) {
        const auto [colour, title] = bg->second;
        // Init-captures: clang before 16 cannot capture structured bindings by name.
        jobs.push_back(job(1136, 640, [colour = colour, title = title](const Canvas& c) {
            ChromePainter(c).menuBackground(Colour::rgb(colour), title);
        }));
    } else if (auto button = kGameButtons.find(k); button != kGameButtons.end()) {
        // The fifth character is the game's digit: "Game2Button_1024x768" gives '2' - '0' = 2.
        const int game = k[4] - '0';
        jobs.push_back(job(220, 86, [game, design = button->second](const Canvas& c) {
            ChromePainter(c).gameButton(game, design.word, design.picture, Colour::rgb(design.colour));
        }));
    } else if (k == "Pic_1024x768") {
        jobs.push_back(job(520, 200, [](const Canvas& c) { ChromePainter(c).titlePicture(); }));
    } else if (k == "HomeButton_1024x768") {
        jobs.push_back(job(48, 48, [](const Canvas& c) { ChromePainter(c).homeButton(); }));
    } else if (k == "PlaySound_1024x768" || k == "StopSound_1024x768") {
        const bool playing = k == "PlaySound_1024x768";
        jobs.push_back(job(48, 48, [playing](const Canvas& c) { ChromePainter(c).musicButton(playing); }));
    } else {
        throw std::runtime_error("no picture designed for catalogue key " + k);
    }
}

void AssetGenerator::writeDescriptions() {
    // Atlases sharing a folder share one textures.xml. The map visits folders in sorted order, and
    // within a folder the atlases keep the plan's order.
    std::map<std::string, std::vector<const AtlasPlan*>> byFolder;
    for (const AtlasPlan& atlas : mPlan.atlases()) byFolder[atlas.folder].push_back(&atlas);
    for (const auto& [folder, atlases] : byFolder) {
        const std::filesystem::path file = fileOf(folder + "/textures.xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::trunc);
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<textures>\n  <directory scale=\"1\" path=\""
            << folder << "\"/>\n";
        for (const AtlasPlan* a : atlases)
            out << "  <image name=\"" << a->name << "\" src=\"" << a->stem << ".png\" type=\"atlas\" xml=\""
                << a->stem << ".xml\"/>\n";
        out << "</textures>\n";
        // A failed open leaves the stream in its failed state through the writes that follow, so
        // this check catches that too.
        if (!out) throw std::runtime_error(file.string() + ": cannot write");
        mManifest.add({file.lexically_relative(mRoot).string(), "description", "",
                       std::to_string(atlases.size()) + " atlases"});
    }
}

}  // namespace makeassets
