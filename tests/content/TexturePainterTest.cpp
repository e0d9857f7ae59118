/*
 * Paints single shapes and samples noise, and checks the outcome by arithmetic instead of stored
 * pictures. Sizes are fractions of the texture, so the mean alpha over the pixels is the share of
 * the texture that a shape covers. Noise is compared with itself one period away.
 */
#include "content/kit/TexturePainter.h"

#include <gtest/gtest.h>

namespace {

TEST(TexturePainter, ShapesCoverTheirAreaAndKeepTheirColourToTheEdge) {
    constexpr int kSize = 64;
    // The ring's 0.3 is the radius of its middle line: pi * (0.35^2 - 0.25^2) = 2 * pi * 0.03. The
    // rectangle begins outside the texture, and only x from 0 to 0.51 counts. The polygon is a
    // triangle of 0.32 with a notch of 0.12 cut from its base.
    const std::pair<std::function<void(TexturePainter&)>, float> cases[] = {
        {[](auto& p) {
             p.Disc({0.5f, 0.5f}, 0.3f, Colors::red);
         },
         kPi * 0.09f},
        {[](auto& p) {
             p.Ring({0.5f, 0.5f}, 0.3f, 0.1f, Colors::red);
         },
         2 * kPi * 0.03f},
        {[](auto& p) {
             p.Rectangle({-1, 0.2f}, {0.51f, 0.6f}, Colors::red);
         },
         0.51f * 0.4f},
        {[](auto& p) {
             p.Polygon({{0.1f, 0.1f}, {0.5f, 0.9f}, {0.9f, 0.1f}, {0.5f, 0.4f}}, Colors::red);
         },
         0.2f},
    };
    for (const auto& [paint, area] : cases) {
        TexturePainter painter(kSize, kSize);
        paint(painter);
        const Shared<Texture> texture = painter.Build();
        float covered = 0, reddened = 0;
        for (int i = 0; i < kSize * kSize; ++i) {
            const Color pixel = texture->Get(i % kSize, i / kSize);
            covered += pixel.a;
            reddened += pixel.a * pixel.r;
        }
        EXPECT_NEAR(covered / (kSize * kSize), area, 0.002f);
        // Holds only if a half-covered pixel is still full red: darkened to 0.5 at alpha 0.5, it
        // would add 0.25 instead of 0.5.
        EXPECT_FLOAT_EQ(reddened, covered);
    }
}

TEST(TexturePainter, NoiseTiles) {
    const auto noise = [](float u, float v) { return TexturePainter::Noise({u, v}, 5); };
    EXPECT_NEAR(noise(0.9999f, 0.3f), noise(0, 0.3f), 0.01f);
    EXPECT_NEAR(noise(0.3f, -0.25f), noise(0.3f, 0.75f), 0.001f);
    // Half a period apart the values differ, so a constant cannot pass for noise that tiles.
    EXPECT_NE(noise(0.3f, 0.25f), noise(0.3f, 0.75f));
}

}  // namespace
