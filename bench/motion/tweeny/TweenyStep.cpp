// The tweeny side of compare-tweeny.sh: N live tweens of two values, each stepped 16 ms per pass and
// written into its object, with circular ease-out (as the MotionTween pass) or linear (as the juggler's
// tweens). Prints wall-clock nanoseconds per tween-property step.
//
//   tweeny_step [N [circ|linear]]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <tweeny/tweeny.h>

namespace {

struct Point {
    double x = 0, y = 0;
};

using Tween = tweeny::tween<double, double>;

template <class Easing>
std::vector<Tween> makeTweens(int count, Easing easing) {
    std::vector<Tween> tweens;
    tweens.reserve(count);
    for (int i = 0; i < count; ++i)
        tweens.push_back(tweeny::from(0.0, 0.0).to(100.0, 50.0).during(65535).via(easing));
    return tweens;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::string_view ease = argc > 2 ? argv[2] : "circ";
    if (count <= 0 || (ease != "circ" && ease != "linear")) {
        std::fprintf(stderr, "usage: tweeny_step [N [circ|linear]]\n");
        return 2;
    }
    std::vector<Point> points(count);
    std::vector<Tween> tweens = ease == "circ" ? makeTweens(count, tweeny::easing::circularOut)
                                               : makeTweens(count, tweeny::easing::linear);

    // Durations are capped at 65535 ms (about 4000 steps), so tweens are rewound between rounds, untimed.
    constexpr int kPassesPerRound = 2000;
    std::chrono::nanoseconds elapsed{0};
    long long steps = 0;
    while (elapsed < std::chrono::milliseconds(500)) {
        for (Tween& t : tweens) t.seek(0);
        const auto start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < kPassesPerRound; ++pass)
            for (int i = 0; i < count; ++i) {
                const auto& values = tweens[i].step(16u);
                points[i].x = values[0];
                points[i].y = values[1];
            }
        elapsed += std::chrono::steady_clock::now() - start;
        steps += 2LL * kPassesPerRound * count;
    }
    double checksum = 0;
    for (const Point& p : points) checksum += p.x + p.y;
    std::fprintf(stderr, "checksum %g\n", checksum);
    std::printf("%.2f\n", static_cast<double>(elapsed.count()) / static_cast<double>(steps));
}
