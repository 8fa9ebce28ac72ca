// The tweeny side of compare-tweeny.sh: N live tweens of two values with circular ease-out, each stepped
// 16 ms per pass and written into its object. Prints nanoseconds per tween-property step.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <tweeny/tweeny.h>

namespace {

struct Point {
    double x = 0, y = 0;
};

using Tween = tweeny::tween<double, double>;

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    std::vector<Point> points(count);
    std::vector<Tween> tweens;
    tweens.reserve(count);
    for (int i = 0; i < count; ++i)
        tweens.push_back(
            tweeny::from(0.0, 0.0).to(100.0, 50.0).during(65535).via(tweeny::easing::circularOut));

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
