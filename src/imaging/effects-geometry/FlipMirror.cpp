#include "FlipMirror.h"

#include "GeometryRows.h"
#include "imaging/pipeline/HookCall.h"
#include "imaging/pipeline/PixelPipeline.h"
#include "imaging/pipeline/VectorState.h"

#include <algorithm>
#include <cstring>

namespace FlipMirror {

namespace {

using GeometryRows::Row;

// The flips write the picture's rows straight: the picture made its own first (into the spare
// memory when it shares its pixels with the newest undo step), the vector state cleared as an
// effect's start clears it.
void Begin(PixelPipeline& P) {
    VectorState::ClearUpper();
    P.PictureRows();
}

void Done(PixelPipeline& P) {
    CallHook(P.hooks.RefreshPicture);
    CallHook(P.hooks.SetStatus, QStringLiteral("完毕"));
}

// Column x takes column W - 1 - x for x in [from, to): the left half onto the right when
// from is past the middle, the right half onto the left when it starts at 0.
void MirrorColumns(PixelPipeline& P, int from, int to) {
    const int w = P.Width();
    for (int y = 0; y < P.Height(); ++y) {
        QRgb* row = Row(P.Picture, y);
        for (int x = from; x < to; ++x) row[x] = row[w - 1 - x];
    }
}

void MirrorRows(PixelPipeline& P, int from, int to) {
    const int h = P.Height();
    const size_t bytes = size_t(P.Width()) * sizeof(QRgb);
    for (int y = from; y < to; ++y) std::memcpy(Row(P.Picture, y), Row(P.Picture, h - 1 - y), bytes);
}

}  // namespace

void FlipHorizontal(PixelPipeline& P) {
    Begin(P);
    const int w = P.Width();
    for (int y = 0; y < P.Height(); ++y) {
        QRgb* row = Row(P.Picture, y);
        std::reverse(row, row + w);
    }
    Done(P);
}

void FlipVertical(PixelPipeline& P) {
    Begin(P);
    const int h = P.Height();
    const size_t n = size_t(P.Width());
    for (int y = 0; y < h / 2; ++y) std::swap_ranges(Row(P.Picture, y), Row(P.Picture, y) + n, Row(P.Picture, h - 1 - y));
    Done(P);
}

void MirrorHorizontal(PixelPipeline& P) {
    Begin(P);
    const int w = P.Width();
    MirrorColumns(P, w - w / 2, w);
    Done(P);
}

void MirrorHorizontalFlipped(PixelPipeline& P) {
    Begin(P);
    // Flipping and then mirroring the new left half leaves the right half as it was and
    // shows it mirrored on the left, which is what is written here in one pass.
    MirrorColumns(P, 0, P.Width() / 2);
    Done(P);
}

void MirrorVertical(PixelPipeline& P) {
    Begin(P);
    const int h = P.Height();
    MirrorRows(P, h - h / 2, h);
    Done(P);
}

void MirrorVerticalFlipped(PixelPipeline& P) {
    Begin(P);
    MirrorRows(P, 0, P.Height() / 2);
    Done(P);
}

}  // namespace FlipMirror
