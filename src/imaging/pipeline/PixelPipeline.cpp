#include "PixelPipeline.h"

#include "imaging/pipeline/HookCall.h"
#include "imaging/pipeline/VectorState.h"
#include "platform/Runtime.h"

#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// A copy whose stores bypass the cache: the spare memory is not fetched before it is written.
void StreamCopy(uchar* to, const uchar* from, size_t bytes) {
#if defined(__SSE2__)
    size_t i = 0;
    if ((reinterpret_cast<uintptr_t>(to) & 15) == 0) {
        for (; i + 64 <= bytes; i += 64) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 16));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 32));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i + 48));
            _mm_stream_si128(reinterpret_cast<__m128i*>(to + i), a);
            _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 16), b);
            _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 32), c);
            _mm_stream_si128(reinterpret_cast<__m128i*>(to + i + 48), d);
        }
        _mm_sfence();
    }
    std::memcpy(to + i, from + i, bytes - i);
#else
    std::memcpy(to, from, bytes);
#endif
}

}  // namespace

void PixelPipeline::SetPicture(const QImage& picture) {
    Spare = QImage();  // memory lent for the picture before is not kept beyond it
    Picture = picture.convertToFormat(QImage::Format_RGB32);
    DimensionPlanes();
}

void PixelPipeline::DimensionPlanes() {
    planeW_ = Picture.width() + 1;
    planeH_ = Picture.height() + 1;
    const size_t n = size_t(planeW_) * size_t(planeH_);
    red_.assign(n, 0.0);
    green_.assign(n, 0.0);
    blue_.assign(n, 0.0);
}

void PixelPipeline::SelectWholeImage() {
    SelX1 = 0;
    SelY1 = 0;
    SelX2 = int16_t(Width() - 1);
    SelY2 = int16_t(Height() - 1);
}

void PixelPipeline::SetPixel(int x, int y, int32_t colour) {
    if (!Picture.valid(x, y)) return;
    if (PixelRows::IsPlain32(Picture))
        PixelRows::Row(Picture, y)[x] = PixelRows::PixelOf(colour);
    else
        Picture.setPixel(x, y, PixelRows::PixelOf(colour));
}

bool PixelPipeline::WritePixel(double red, double green, double blue) {
    QRgb p;
    if (!PixelRows::Compose(red, green, blue, p)) return false;
    if (Picture.valid(PixelX, PixelY)) {
        if (PixelRows::IsPlain32(Picture))
            PixelRows::Row(Picture, PixelY)[PixelX] = p;
        else
            Picture.setPixel(PixelX, PixelY, p);
    }
    return true;
}

bool PixelPipeline::WritePlanesPixel() {
    if (!Has(PixelX, PixelY)) return false;
    return WritePixel(Red(PixelX, PixelY), Green(PixelX, PixelY), Blue(PixelX, PixelY));
}

QRgb* PixelPipeline::PictureRows() {
    if (!PixelRows::IsPlain32(Picture) && !Picture.isNull()) Picture = Picture.convertToFormat(QImage::Format_RGB32);
    ownPicture();
    return reinterpret_cast<QRgb*>(Picture.bits());
}

void PixelPipeline::ownPicture() {
    if (!spareTakesPicture()) return;
    StreamCopy(Spare.bits(), Picture.constBits(), size_t(Picture.sizeInBytes()));
    Picture = std::move(Spare);
    Spare = QImage();
}

bool PixelPipeline::spareTakesPicture() const {
    return !Picture.isDetached() && !Picture.isNull() && PixelRows::IsPlain32(Picture) && Spare.isDetached() &&
           Spare.size() == Picture.size() && Spare.format() == Picture.format() &&
           Spare.bytesPerLine() == Picture.bytesPerLine();
}

PixelPipeline::RecolourRows PixelPipeline::RowsToRecolour(const PixelRows::Span& within) {
    const PixelRows::Span span = within.Clip(Width(), Height());
    RecolourRows rows;
    if (!PixelRows::IsPlain32(Picture) || !spareTakesPicture() || span.Empty()) {
        rows.to = PictureRows();
        rows.from = rows.to;
        return rows;
    }
    rows.source = Picture;
    Picture = std::move(Spare);
    Spare = QImage();
    rows.from = reinterpret_cast<const QRgb*>(rows.source.constBits());
    rows.to = reinterpret_cast<QRgb*>(Picture.bits());
    const size_t stride = size_t(Picture.bytesPerLine()) / sizeof(QRgb);
    const size_t w = size_t(Width());
    for (int y = 0; y < Height(); ++y) {
        const QRgb* in = rows.from + y * stride;
        QRgb* out = rows.to + y * stride;
        if (y < span.y1 || y > span.y2) {
            std::memcpy(out, in, w * sizeof(QRgb));
            continue;
        }
        std::memcpy(out, in, size_t(span.x1) * sizeof(QRgb));
        std::memcpy(out + span.x2 + 1, in + span.x2 + 1, (w - size_t(span.x2) - 1) * sizeof(QRgb));
    }
    return rows;
}

void PixelPipeline::FillPlanes(const PixelRows::Span& span) {
    const PixelRows::Span s = span.Clip(std::min(Width(), planeW_), std::min(Height(), planeH_));
    if (s.Empty()) return;
    const bool plain = PixelRows::IsPlain32(Picture);
    for (int y = s.y1; y <= s.y2; ++y) {
        double* r = red_.data() + index(0, y);
        double* g = green_.data() + index(0, y);
        double* b = blue_.data() + index(0, y);
        if (plain) {
            const QRgb* row = PixelRows::ConstRow(Picture, y);
            for (int x = s.x1; x <= s.x2; ++x) {
                const QRgb p = row[x];
                r[x] = qRed(p);
                g[x] = qGreen(p);
                b[x] = qBlue(p);
            }
        } else {
            for (int x = s.x1; x <= s.x2; ++x) {
                const QRgb p = Picture.pixel(x, y);
                r[x] = qRed(p);
                g[x] = qGreen(p);
                b[x] = qBlue(p);
            }
        }
    }
}

void PixelPipeline::readColors(int x1, int y1, int x2, int y2, const PixelRows::Span& fill, bool keepShared) {
    VectorState::ClearUpper();  // every effect begins here, whatever the caller ran before it
    if (!keepShared) ownPicture();
    CallHook(hooks.SetBusy, true);
    CallHook(hooks.SetStatus, QStringLiteral("正在读取颜色..."));
    const PixelRows::Span all{x1, y1, x2, y2};
    FillPlanes({std::max(x1, fill.x1), std::max(y1, fill.y1), std::min(x2, fill.x2),
                std::min(y2, fill.y2)});
    // Elements inside the planes but beyond the bitmap read the invalid colour -1, which
    // keeps its sign: red -1, green -1, blue 255. Only a rectangle past the picture has them.
    if (x2 >= Width() || y2 >= Height() || x1 < 0 || y1 < 0) {
        const PixelRows::Span inPlanes = PixelRows::Span{x1, y1, x2, y2}.Clip(planeW_, planeH_);
        for (int y = inPlanes.y1; y <= inPlanes.y2; ++y)
            for (int x = inPlanes.x1; x <= inPlanes.x2; ++x)
                if (!Picture.valid(x, y) && fill.Contains(x, y)) {
                    Red(x, y) = -1;
                    Green(x, y) = -1;
                    Blue(x, y) = 255;
                }
    }
    if (!all.Empty()) {
        LastPixel = colourAt(Picture, x2, y2);
        LeaveCounters(PixelX, PixelY, x1, x2, y1, y2);
    }
    ReportProgressSteps(x1, x2, x1, x2 - x1);
    CallHook(hooks.ClearProgress);
}

void PixelPipeline::ReadColors(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    readColors(x1, y1, x2, y2, {x1, y1, x2, y2});
}

void PixelPipeline::BeginEffect() {
    ReadColors(0, 0, int16_t(Width() - 1), int16_t(Height() - 1));
    CallHook(hooks.SetStatus, QStringLiteral("正在生成图像..."));
}

void PixelPipeline::BeginEffect(const PixelRows::Span& reads) {
    begin(reads, false);
}

void PixelPipeline::begin(const PixelRows::Span& reads, bool keepShared) {
    readColors(0, 0, Width() - 1, Height() - 1, reads, keepShared);
    CallHook(hooks.SetStatus, QStringLiteral("正在生成图像..."));
}

void PixelPipeline::BeginRecolour() {
    begin(PixelRows::Span{}, true);
}

void PixelPipeline::EndEffect() {
    CallHook(hooks.ClearProgress);
    CallHook(hooks.RefreshPicture);
    CallHook(hooks.SetStatus, QStringLiteral("完毕"));
    CallHook(hooks.SetBusy, false);
}

void PixelPipeline::ReportEffectProgress(int16_t done, int16_t total) {
    if (total == 0) return;  // the division fails, so this step draws nothing
    if (!hooks.ShowProgress) return;
    const float p = float(done) / float(total) * 100.0f;
    const int n = int(Runtime::RoundHalfAway(p));
    // Most steps repeat the last percentage: its text is written once.
    if (progressText_.isEmpty() || n != progressNumber_) {
        progressNumber_ = n;
        progressText_ = QString::number(std::abs(n)).rightJustified(2, QLatin1Char('0'));
        if (n < 0) progressText_.prepend(QLatin1Char('-'));
    }
    CallHook(hooks.ShowProgress, progressText_);
}

void PixelPipeline::ReportProgressSteps(int first, int last, int origin, int total) {
    if (!hooks.ShowProgress) return;
    for (int o = first; o <= last; ++o) ReportEffectProgress(int16_t(o - origin), int16_t(total));
}

void PixelPipeline::BlendMask(int16_t x1, int16_t y1, int16_t x2, int16_t y2, float& transparency,
                              int32_t& /*colour*/) {
    transparency = transparency / 10.0f;
    const float t = transparency;
    const double keep = double(1.0f - t);
    // Each pixel reads and writes only itself, so the rows may be walked in memory order.
    const PixelRows::Span visit{x1, y1, x2 - 1, y2 - 1};
    const PixelRows::Span inPlanes = visit.Clip(planeW_, planeH_);
    const bool plainMask = PixelRows::IsPlain32(TempMem);
    QRgb* const picture = inPlanes.Clip(Width(), Height()).Empty() ? nullptr : PictureRows();
    const qsizetype pictureStride = Picture.bytesPerLine() / qsizetype(sizeof(QRgb));
    const int pictureW = Width(), pictureH = Height(), maskW = TempMem.width(), maskH = TempMem.height();
    for (int y = inPlanes.y1; y <= inPlanes.y2; ++y) {
        const bool maskRow = plainMask && y < maskH;
        const QRgb* const maskPixels = maskRow ? PixelRows::ConstRow(TempMem, y) : nullptr;
        QRgb* const row = picture && y < pictureH ? picture + y * pictureStride : nullptr;
        for (int x = inPlanes.x1; x <= inPlanes.x2; ++x) {
            const int32_t mask = maskRow && x < maskW ? PixelRows::ColourOf(maskPixels[x])
                                                                : colourAt(TempMem, x, y);
            if (mask == 0) continue;  // black: the mask does not cover this pixel
            const int32_t mR = mask % 256;
            const int32_t mG = (int32_t(uint32_t(mask) & 0xFFFFFF00u) / 256) % 256;
            const int32_t mB = (mask & 0xFF0000) / 65536;
            double& r = Red(x, y);
            double& g = Green(x, y);
            double& b = Blue(x, y);
            r = r * keep + double(t) * mR;
            g = g * keep + double(t) * mG;
            b = b * keep + double(t) * mB;
            if (row && x < pictureW) row[x] = PixelRows::ComposeOr(r, g, b, row[x]);
        }
    }
    if (!visit.Empty()) {
        LastPixel = colourAt(TempMem, visit.x2, visit.y2);
        LeaveCounters(PixelX, PixelY, visit.x1, visit.x2, visit.y1, visit.y2);
    }
    ReportProgressSteps(visit.x1, visit.x2, x1, x2 - x1);
}
