#include <gtest/gtest.h>

#include <string>

#include "GeometryHelpers.h"
#include "imaging/effects-geometry/Blend.h"
#include "imaging/effects-geometry/Deform.h"

// Every routine on pictures of 1 x 1 and 2 x 1000 pixels, with the panel's controls at their
// smallest, their usual and their largest values and with a selection dragged to W and H:
// nothing may be read or written outside the picture or the planes (the sanitizer build
// checks that), and the picture keeps its size.
TEST(GeometryBounds, NoRoutineLeavesTinyOrNarrowPictures) {
    const QSize sizes[] = {{1, 1}, {2, 1000}, {1000, 2}};
    const int values[] = {0, 1, 5, 50, 400};
    for (const QSize size : sizes)
        for (int v : values)
            for (bool dragged : {false, true}) {
                SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " value "
                                                << v << (dragged ? " dragged" : ""));
                auto fresh = [&](PixelPipeline& P) {
                    P.SetPicture(FilledPicture(size.width(), size.height(), Rgb(90, 140, 190)));
                    P.SelectWholeImage();
                    if (dragged) {
                        P.SelX2 = int16_t(size.width());
                        P.SelY2 = int16_t(size.height());
                    }
                };
                FakePanel panel;
                panel.fallback = v;
                panel.colours[{"Label9", 3}] = Rgb(1, 2, 3);
                panel.colours[{"Ficolor", 4}] = Rgb(200, 0, 0);
                panel.checks["Check3(0)"] = true;
                panel.checks["Check2"] = true;
                for (const GeometryPanelEffect& e : GeometryPanelEffects) {
                    SCOPED_TRACE(e.code);
                    PixelPipeline P;
                    fresh(P);
                    e.run(P, panel.Controls());
                    EXPECT_EQ(P.Picture.size(), size);
                }
                for (const GeometryMenuItem& m : GeometryMenuItems) {
                    SCOPED_TRACE(m.caption);
                    PixelPipeline P;
                    fresh(P);
                    m.run(P);
                    EXPECT_EQ(P.Picture.size(), size);
                }
                PixelPipeline P;
                fresh(P);
                int16_t count = int16_t(v), decrease = int16_t(std::min(v, 49)), dx = int16_t(v),
                        dy = int16_t(-v);
                Deform::Echo(P, count, decrease, dx, dy, true);
                float t = float(v);
                int16_t stretch = -1, own = 0;
                Blend::BlendPicture(P, FilledPicture(3, 5, Rgb(1, 1, 1)), t, stretch);
                Blend::BlendPicture(P, FilledPicture(3, 5, Rgb(1, 1, 1)), t, own);
                Blend::BlendPattern(P, FilledPicture(3, 5, Rgb(1, 1, 1)), t);
                EXPECT_EQ(P.Picture.size(), size);
            }
}

TEST(GeometryBounds, PlanesOfAnEarlierSmallerPictureAreNotReadBeyond) {
    // The planes belong to a 2 x 2 picture while a 30 x 30 one is shown: the routines that
    // read them must not step outside.
    PixelPipeline P;
    P.SetPicture(FilledPicture(2, 2, Rgb(5, 5, 5)));
    P.Picture = FilledPicture(30, 30, Rgb(50, 50, 50));
    P.SelectWholeImage();
    FakePanel panel;
    for (int code : {8, 10, 12, 42, 43, 44, 46}) FindGeometryPanelEffect(code)->run(P, panel.Controls());
    FindGeometryMenuItem("mnuPEdge", 0)->run(P);
    EXPECT_EQ(P.Picture.size(), QSize(30, 30));
}
