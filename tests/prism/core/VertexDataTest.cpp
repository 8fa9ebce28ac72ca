/*
 * Checks the vertex store through its accessors and its raw floats. A vertex is eight floats: x,
 * y, red, green, blue, alpha and two texture coordinates, so vertex i starts at 8 * i. With
 * premultiplied alpha the colour channels are stored multiplied by alpha and divided again on
 * reading, which is why many cases run for both kinds. Copies, transforms and bounds work on runs
 * of vertices, given as a first index and a count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "host/core/Error.h"
#include "host/geom/Matrix.h"
#include "prism/core/VertexData.h"

using host::geom::Matrix;
using host::geom::Point;
using prism::core::VertexData;

namespace {

// An untouched vertex is all zero except its alpha, the sixth float, which is 1: opaque black.
std::vector<float> defaultVertices(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) values.insert(values.end(), {0, 0, 0, 0, 0, 1, 0, 0});
    return values;
}

// Four vertices numbered by position: vertex i sits at (i, 10 * i).
VertexData numbered(int count = 4, bool premultiplied = false) {
    VertexData data(count, premultiplied);
    for (int i = 0; i < count; ++i) data.setPosition(i, i, 10 * i);
    return data;
}

}  // namespace

TEST(VertexData, NewAndResizedVerticesHoldTheDefaultVertexAndKeepTheOthers) {
    VertexData data(4);
    EXPECT_EQ(data.rawData(), defaultVertices(4));
    EXPECT_TRUE(data.tinted());  // black
    EXPECT_EQ(data.getColor(3), 0u);
    EXPECT_EQ(data.getAlpha(3), 1.0);

    data.setPosition(3, 5, 6);
    data.setNumVertices(6);
    std::vector<float> grown = defaultVertices(6);
    // Vertex 3 starts at 3 * 8 = 24, so its x and y are floats 24 and 25.
    grown[24] = 5;
    grown[25] = 6;
    EXPECT_EQ(data.rawData(), grown);
    data.setNumVertices(4);
    // Shrinking cuts from the end: the first 4 * 8 = 32 floats stay as they were.
    EXPECT_EQ(data.rawData(), std::vector<float>(grown.begin(), grown.begin() + 32));
    EXPECT_THROW(data.setNumVertices(-1), host::RangeError);
}

TEST(VertexData, EveryColourReadsBackAsWrittenAtAnyAlpha) {
    // Premultiplied colours are stored as 32-bit floats divided by alpha on the way back: rounding, not
    // truncation, is what brings every channel home (red 7 at alpha 0.3 must not read 6).
    for (bool premultiplied : {false, true}) {
        for (double alpha : {1.0, 0.5, 0.3, 0.07, 0.001}) {
            VertexData data(1, premultiplied);
            data.setAlpha(0, alpha);
            for (std::uint32_t channel = 0; channel < 256; ++channel) {
                // Tries the value in each channel alone, then as grey with green inverted, so that
                // the channels differ: 0x10 gives 0x101010 ^ 0x00FF00 = 0x10EF10.
                for (std::uint32_t color : {channel << 16, channel << 8, channel, channel * 0x010101u ^ 0x00FF00u}) {
                    data.setColor(0, color);
                    // ASSERT stops at the first mismatch; the loops make over ten thousand
                    // comparisons.
                    ASSERT_EQ(data.getColor(0), color) << std::hex << color << " premultiplied " << premultiplied
                                                       << " alpha " << alpha;
                }
            }
        }
    }
}

TEST(VertexData, PremultipliedAlphaKeepsTheColourReadable) {
    VertexData data(1, true);
    data.setColor(0, 0x336699);
    // A stored alpha of 0 would turn the channels into 0 and lose the colour for good.
    data.setAlpha(0, 0);  // floored, so the colour survives
    EXPECT_FLOAT_EQ(data.getAlpha(0), VertexData::MIN_PREMULTIPLIED_ALPHA);
    EXPECT_EQ(data.getColor(0), 0x336699u);

    data.scaleAlpha(0, 1.0);  // exactly 1 touches nothing, not even the floor
    EXPECT_FLOAT_EQ(data.getAlpha(0), VertexData::MIN_PREMULTIPLIED_ALPHA);

    VertexData straight(1);
    straight.setAlpha(0, 0);
    // Straight alpha has no floor, since its colours are stored apart from alpha.
    EXPECT_EQ(straight.getAlpha(0), 0.0);
    straight.setColor(0, 0xFFFFFF);
    // With false as second argument the stored white is left unconverted and only the way it is
    // read changes. Reading at alpha 0 then gives black instead of dividing by zero.
    straight.setPremultipliedAlpha(true, false);  // alpha 0 stored as premultiplied: nothing to divide
    EXPECT_EQ(straight.getColor(0), 0u);
}

TEST(VertexData, SwitchingAlphaKindsConvertsStoredColours) {
    VertexData data(2);
    data.setUniformColor(0xFFFFFF);
    data.setAlpha(0, 0.5);
    data.setAlpha(1, 0);
    // Converts the stored channels: white at alpha 0.5 becomes 0.5, and at alpha 0 it becomes 0.
    data.setPremultipliedAlpha(true);
    EXPECT_FLOAT_EQ(data.rawData()[2], 0.5f);
    EXPECT_FLOAT_EQ(data.rawData()[10], 0.0f);  // white times alpha 0
    // Dividing by alpha brings vertex 0 back to 1, but the white of vertex 1 is lost, so the round
    // trip holds only for alpha above 0.
    data.setPremultipliedAlpha(false);
    EXPECT_FLOAT_EQ(data.rawData()[2], 1.0f);
    EXPECT_FLOAT_EQ(data.rawData()[10], 0.0f);  // skipped: nothing to divide by
    EXPECT_TRUE(data.tinted());

    VertexData white(1, true);
    white.setUniformColor(0xFFFFFF);
    EXPECT_FALSE(white.tinted());
    white.setUniformAlpha(0.5);
    EXPECT_TRUE(white.tinted());  // stored channels are 0.5
}

TEST(VertexData, ScaleAlphaMultipliesARunClampedToTheVertices) {
    VertexData straight(4);
    straight.setUniformAlpha(0.8);
    // The count of 10 is cut to the two vertices from index 2 on; vertex 1 before the run keeps
    // its 0.8.
    straight.scaleAlpha(2, 0.5, 10);
    EXPECT_FLOAT_EQ(straight.getAlpha(1), 0.8f);
    EXPECT_FLOAT_EQ(straight.getAlpha(2), 0.4f);
    EXPECT_FLOAT_EQ(straight.getAlpha(3), 0.4f);

    VertexData premultiplied(1, true);
    premultiplied.setColor(0, 0xFF0000);
    premultiplied.scaleAlpha(0, 0.25);
    // Red 1 times alpha 0.25 is stored, and reading divides it back to full red.
    EXPECT_FLOAT_EQ(premultiplied.rawData()[2], 0.25f);
    EXPECT_EQ(premultiplied.getColor(0), 0xFF0000u);

    // Premultiplied scaling stores exactly what setAlpha stores, white or not, down to the floor.
    const std::uint32_t colours[] = {0xFFFFFF, 0xFEFFFF, 0x000000, 0x808080};
    const double alphas[] = {1.0, 0.7, 0.3333, 0.001, 0.0};
    const double factors[] = {0.5, 0.1, 1e-6, 0.0, 1.7};
    for (const std::uint32_t colour : colours) {
        for (const double alpha : alphas) {
            for (const double factor : factors) {
                // Both start with the same colour and alpha, then one takes scaleAlpha and the
                // other the equivalent setAlpha. The raw floats must match exactly, so both ways
                // have to round and apply the floor alike.
                VertexData scaled(1, true), expected(1, true);
                for (VertexData* data : {&scaled, &expected}) {
                    data->setColor(0, colour);
                    data->setAlpha(0, alpha);
                }
                scaled.scaleAlpha(0, factor);
                expected.setAlpha(0, expected.getAlpha(0) * factor);
                EXPECT_EQ(scaled.rawData(), expected.rawData()) << std::hex << colour << " " << alpha << " " << factor;
            }
        }
    }
}

TEST(VertexData, PositionsTransformAndBoundCorrectly) {
    VertexData data = numbered();
    data.setColor(1, 0x123456);
    data.setTexCoords(1, 0.25, 0.75);
    // Moves all four vertices by (3, -2), so vertex 1 goes from (1, 10) to (4, 8). Colours and
    // texture coordinates must not move along.
    data.transformVertex(0, Matrix{1, 0, 0, 1, 3, -2}, 4);
    Point point;
    EXPECT_EQ(data.getPosition(1, point), (Point{4, 8}));
    EXPECT_EQ(data.getColor(1), 0x123456u);
    EXPECT_EQ(data.getTexCoords(1, point), (Point{0.25, 0.75}));
    data.translateVertex(0, -3, 2);
    EXPECT_EQ(data.getPosition(0, point), (Point{0, 0}));

    // The vertices are now (0, 0), (4, 8), (5, 18) and (6, 28).
    EXPECT_EQ(data.getBounds(), (host::geom::Rectangle{0, 0, 6, 28}));
    const Matrix doubled{2, 0, 0, 2, 1, 1};
    // Takes vertices 1 and 2 only: doubled and shifted by 1 they are (9, 17) and (11, 37), which
    // gives 2 by 20.
    EXPECT_EQ(data.getBounds(&doubled, 1, 2), (host::geom::Rectangle{9, 17, 2, 20}));
    host::geom::Rectangle result;
    EXPECT_EQ(&data.getBounds(nullptr, 0, -1, result), &result);

    // Without vertices the smallest values stay at the largest double and the width and height
    // overflow to minus infinity, so callers cannot take the result for a rectangle of size 0.
    const host::geom::Rectangle none = VertexData(0).getBounds();
    EXPECT_EQ(none.x, std::numeric_limits<double>::max());
    EXPECT_EQ(none.y, std::numeric_limits<double>::max());
    EXPECT_EQ(none.width, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(none.height, -std::numeric_limits<double>::infinity());
}

TEST(VertexData, CloneCopyAndAppendMoveWholeVerticesUnconverted) {
    const VertexData source = numbered(4, true);
    Point point;
    const VertexData tail = source.clone(2, 2);
    ASSERT_EQ(tail.numVertices(), 2);
    EXPECT_TRUE(tail.premultipliedAlpha());
    EXPECT_EQ(tail.getPosition(0, point).x, 2);
    // Without a count the clone runs to the last vertex, and a count that is too large is cut to
    // what is there.
    EXPECT_EQ(source.clone(3).numVertices(), 1);
    EXPECT_EQ(source.clone(1, 99).numVertices(), 3);

    VertexData target(8);
    target.setPosition(0, -1, -1);
    // Fills vertices 4 to 7 of the target, so its vertex 0 keeps (-1, -1).
    source.copyTo(target, 4, 0, 4);
    EXPECT_EQ(target.getPosition(0, point), (Point{-1, -1}));
    EXPECT_EQ(target.getPosition(7, point), (Point{3, 30}));
    EXPECT_FALSE(target.premultipliedAlpha());  // elements copied as they are

    VertexData doubled = numbered(2);
    // Source and target are the same list, which grows while it is being read; vertex 3 must
    // become a copy of vertex 1.
    doubled.append(doubled);
    ASSERT_EQ(doubled.numVertices(), 4);
    EXPECT_EQ(doubled.getPosition(3, point), (Point{1, 10}));

    VertexData shifted = numbered(4);
    shifted.copyTo(shifted, 1, 0, 3);  // overlapping run within one vertex list
    // Copying one vertex after another from the front would spread vertex 0 over the run and give
    // (0, 0) here.
    EXPECT_EQ(shifted.getPosition(3, point), (Point{2, 20}));
}

TEST(VertexData, TransformedCopiesGiveTheSumsOfACopyThenTransformVertex) {
    VertexData source = numbered(6);
    source.setColor(2, 0x123456);
    source.setTexCoords(3, 0.25, 0.75);
    const struct {
        Matrix matrix;
        int vertexID, count;
    } cases[] = {
        {{1, 0, 0, 1, 0.1, -2.7}, 0, 4},     // a move, one quad: the batches' case
        {{1, 0, 0, 1, 0.1, -2.7}, 1, 5},     // a move, another run
        {{2, 0.5, -0.5, 3, 7, 1}, 2, 4},     // the full product
        {{1, -0.0, 0.0, 1, 0.5, 0.5}, 0, 4}  // a -0 takes the products
    };
    for (const auto& c : cases) {
        // Eight vertices just hold the longest run, five from index 3.
        VertexData expected(8), actual(8);
        source.copyTo(expected, 3, c.vertexID, c.count);
        expected.transformVertex(3, c.matrix, c.count);
        source.copyTransformedTo(actual, 3, c.matrix, c.vertexID, c.count);
        // Compared without tolerance: copyTransformedTo must round as the two separate steps do,
        // and carry colours and texture coordinates over.
        EXPECT_EQ(actual.rawData(), expected.rawData()) << c.vertexID << " " << c.count;
    }
    // Within one data, overlapping, as copyTo does.
    VertexData shifted = numbered(6), expected = numbered(6);
    const Matrix move{1, 0, 0, 1, 0.5, 0.5};
    expected.copyTo(expected, 1, 0, 4);
    expected.transformVertex(1, move, 4);
    shifted.copyTransformedTo(shifted, 1, move, 0, 4);
    EXPECT_EQ(shifted.rawData(), expected.rawData());
}

TEST(VertexData, IndicesOutsideTheVerticesRaiseInsteadOfOverrunning) {
    VertexData data(4);
    VertexData small(2);
    Point point;
    // Four vertices have the indices 0 to 3, so 4 is the first one outside.
    EXPECT_THROW(data.setPosition(4, 0, 0), host::RangeError);
    EXPECT_THROW(data.getColor(-1), host::RangeError);
    EXPECT_THROW(data.getPosition(4, point), host::RangeError);
    // Index 2 is valid, but a run of three from there would need a vertex 4.
    EXPECT_THROW(data.transformVertex(2, Matrix{}, 3), host::RangeError);
    EXPECT_THROW(data.copyTo(small, 0, 0, 4), host::RangeError);
    EXPECT_THROW(data.copyTransformedTo(small, 0, Matrix{}, 0, 4), host::RangeError);
    EXPECT_THROW(data.copyTransformedTo(data, 1, Matrix{}, 0, 4), host::RangeError);
    EXPECT_THROW(data.copyTransformedTo(data, -1, Matrix{}, 0, 4), host::RangeError);
    EXPECT_THROW(data.clone(5), host::RangeError);
    // None of the refused calls left a partial change behind.
    EXPECT_EQ(data.rawData(), defaultVertices(4));
}
