#pragma once
// How the framework tells of a damaged file it reads (an atlas description with regions it left out, an
// atlas picture that does not decode): one line, "<file>: <reason>". By default each line is traced as it
// comes, once per reading; an application that reports damaged files its own way (the game: each once in
// the run, with its own) routes the lines to itself.
#include <functional>
#include <string>

namespace prism::textures {

struct DamageReport {
    DamageReport() = delete;

    using Handler = std::function<void(std::string line)>;

    static void report(std::string line);
    // Where report sends its lines from now on; an empty handler traces them again.
    static void setHandler(Handler handler);
};

}  // namespace prism::textures
