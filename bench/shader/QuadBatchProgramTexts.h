#pragma once
// The source texts of the quad batch's 73 programs (one untextured, 72 textured: tint x repeat x
// mipmapping x smoothing x format), as the framework registers them on its first context.
// A stand-in until the quad batch owns this generator: then benchmark its texts instead and drop this file.
#include <string>
#include <vector>

struct ProgramText {
    std::string name;
    std::string vertex;
    std::string fragment;
};

std::vector<ProgramText> quadBatchProgramTexts();
