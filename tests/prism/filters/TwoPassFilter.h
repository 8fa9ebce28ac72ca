#pragma once
// A filter of two passes for tests: pass 0 multiplies the picture by fc0 = (0.5, 0.5, 0.5, 1), pass 1
// adds fc0 = (0, 0, 0.25, 0). A red object thus comes out as (0.5, 0, 0.25, 1), and the transparent
// rest of the filter bounds as (0, 0, 0.25, 0), which adds a quarter of blue to what lies below.
// Every step is written to a shared log.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/gpu/GpuContext.h"
#include "host/gpu/GpuSurface.h"
#include "prism/core/Prism.h"
#include "prism/filters/FragmentFilter.h"

namespace filters_test {

class TwoPassFilter : public prism::filters::FragmentFilter {
public:
    explicit TwoPassFilter(std::vector<std::string>* log = nullptr, std::int32_t numPasses = 2, double resolution = 1)
        : FragmentFilter(numPasses, resolution), mLog(log) {}

    using FragmentFilter::setMarginX;
    // The pass that throws from activate, or -1.
    int failingPass = -1;
    // The pass whose activate loses the device context, or -1.
    int losingPass = -1;
    int programsCreated = 0;
    // The input textures, in pass order.
    std::vector<prism::textures::Texture*> inputs;

protected:
    void createPrograms() override {
        ++programsCreated;
        mMultiply = assembleShaders("tex ft0, v0, fs0 <2d, clamp, linear, mipnone>\nmul oc, ft0, fc0");
        mAdd = assembleShaders("tex ft0, v0, fs0 <2d, clamp, linear, mipnone>\nadd oc, ft0, fc0");
    }
    void activate(std::int32_t pass, host::GpuContext& context, prism::textures::Texture& texture) override {
        if (mLog) mLog->push_back("activate " + std::to_string(pass));
        if (pass == failingPass) throw std::runtime_error("pass failed");
        if (pass == losingPass) prism::core::Prism::current()->gpuSurface()->loseContext();
        inputs.push_back(&texture);
        static constexpr std::array<double, 4> half{0.5, 0.5, 0.5, 1};
        static constexpr std::array<double, 4> quarterBlue{0, 0, 0.25, 0};
        const bool first = pass % 2 == 0;
        context.setProgram(first ? mMultiply : mAdd);
        context.setProgramConstantsFromVector(host::GpuProgramType::Fragment, 0, first ? half : quarterBlue, 1);
    }
    void deactivate(std::int32_t pass, host::GpuContext&, prism::textures::Texture&) override {
        if (mLog) mLog->push_back("deactivate " + std::to_string(pass));
    }

private:
    std::vector<std::string>* mLog;
    host::Ref<host::GpuProgram> mMultiply;
    host::Ref<host::GpuProgram> mAdd;
};

}  // namespace filters_test
