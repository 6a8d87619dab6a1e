#include <gtest/gtest.h>

#include <vector>

#include "GeometryHelpers.h"
#include "imaging/effects-geometry/FlipMirror.h"

namespace {

// A 3 x 2 picture whose pixels are their own numbers 1..6, row by row:
//   1 2 3
//   4 5 6
QImage Numbered() {
    return MakePicture(3, 2, {Rgb(1, 0, 0), Rgb(2, 0, 0), Rgb(3, 0, 0),
                              Rgb(4, 0, 0), Rgb(5, 0, 0), Rgb(6, 0, 0)});
}

std::vector<int> Numbers(const PixelPipeline& P) {
    std::vector<int> n;
    for (int y = 0; y < P.Height(); ++y)
        for (int x = 0; x < P.Width(); ++x) n.push_back(R(P, x, y));
    return n;
}

}  // namespace

TEST(FlipMirror, FlipsAndMirrorsOnAnAsymmetricPicture) {
    struct Case {
        const char* name;
        void (*run)(PixelPipeline&);
        std::vector<int> expect;
    };
    const Case cases[] = {
        {"FlipHorizontal", FlipMirror::FlipHorizontal, {3, 2, 1, 6, 5, 4}},
        {"FlipVertical", FlipMirror::FlipVertical, {4, 5, 6, 1, 2, 3}},
        // odd width: the middle column stays
        {"MirrorHorizontal", FlipMirror::MirrorHorizontal, {1, 2, 1, 4, 5, 4}},
        {"MirrorHorizontalFlipped", FlipMirror::MirrorHorizontalFlipped, {3, 2, 3, 6, 5, 6}},
        {"MirrorVertical", FlipMirror::MirrorVertical, {1, 2, 3, 1, 2, 3}},
        {"MirrorVerticalFlipped", FlipMirror::MirrorVerticalFlipped, {4, 5, 6, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelPipeline P;
        EffectLog log(P);
        int refreshes = 0;
        P.hooks.RefreshPicture = [&] { ++refreshes; };
        P.SetPicture(Numbered());
        P.SelX1 = 1;  // the selection is ignored
        P.SelX2 = 1;
        c.run(P);
        EXPECT_EQ(Numbers(P), c.expect);
        EXPECT_EQ(log.status, QStringLiteral("完毕"));
        EXPECT_EQ(refreshes, 1);
    }
}

TEST(FlipMirror, EvenSizesMirrorWholeHalves) {
    PixelPipeline P;
    P.SetPicture(MakePicture(4, 1, {Rgb(1, 0, 0), Rgb(2, 0, 0), Rgb(3, 0, 0), Rgb(4, 0, 0)}));
    FlipMirror::MirrorHorizontal(P);
    EXPECT_EQ(Numbers(P), (std::vector<int>{1, 2, 2, 1}));
    P.SetPicture(MakePicture(4, 1, {Rgb(1, 0, 0), Rgb(2, 0, 0), Rgb(3, 0, 0), Rgb(4, 0, 0)}));
    FlipMirror::MirrorHorizontalFlipped(P);
    EXPECT_EQ(Numbers(P), (std::vector<int>{4, 3, 3, 4}));
}
