#include "PixelPipeline.h"

#include "platform/Runtime.h"

#include <cstdlib>

void PixelPipeline::SetPicture(const QImage& picture) {
    Pic1 = picture.convertToFormat(QImage::Format_RGB32);
    DimensionPlanes();
}

void PixelPipeline::DimensionPlanes() {
    planeW_ = Pic1.width() + 1;
    planeH_ = Pic1.height() + 1;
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

int32_t PixelPipeline::colourAt(const QImage& image, int x, int y) {
    if (!image.valid(x, y)) return -1;
    const QRgb c = image.pixel(x, y);
    return int32_t(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}

int32_t PixelPipeline::GetPixel(int x, int y) const { return colourAt(Pic1, x, y); }

void PixelPipeline::SetPixel(int x, int y, int32_t colour) {
    if (!Pic1.valid(x, y)) return;
    Pic1.setPixel(x, y, qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

bool PixelPipeline::WritePixel(double red, double green, double blue) {
    const auto r = Runtime::CInt(red);
    const auto g = Runtime::CInt(green);
    const auto b = Runtime::CInt(blue);
    if (!r || !g || !b) return false;
    if (*r < 0 || *g < 0 || *b < 0) return false;
    auto byte = [](int16_t v) { return v > 255 ? 255 : int32_t(v); };
    SetPixel(PixelX, PixelY, byte(*r) + 256 * byte(*g) + 65536 * byte(*b));
    return true;
}

bool PixelPipeline::WritePlanesPixel() {
    if (!Has(PixelX, PixelY)) return false;
    return WritePixel(Red(PixelX, PixelY), Green(PixelX, PixelY), Blue(PixelX, PixelY));
}

void PixelPipeline::call(const std::function<void(const QString&)>& f, const QString& text) const {
    if (f) f(text);
}

void PixelPipeline::ReadColors(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    if (hooks.SetBusy) hooks.SetBusy(true);
    call(hooks.SetStatus, QStringLiteral("正在读取颜色..."));
    ForColumns(x1, x2, y1, y2, x1, x2 - x1, [&] {
        LastPixel = colourAt(Pic1, PixelX, PixelY);
        if (!Has(PixelX, PixelY)) return;
        // The remainders keep the sign, so the invalid colour -1 reads as red -1, green -1.
        Red(PixelX, PixelY) = LastPixel % 256;
        Green(PixelX, PixelY) = (int32_t(uint32_t(LastPixel) & 0xFFFFFF00u) / 256) % 256;
        Blue(PixelX, PixelY) = double(LastPixel & 0xFF0000) / 65536.0;
    });
    if (hooks.ClearProgress) hooks.ClearProgress();
}

void PixelPipeline::BeginEffect() {
    ReadColors(0, 0, int16_t(Width() - 1), int16_t(Height() - 1));
    call(hooks.SetStatus, QStringLiteral("正在生成图像..."));
}

void PixelPipeline::EndEffect() {
    if (hooks.ClearProgress) hooks.ClearProgress();
    if (hooks.RefreshPicture) hooks.RefreshPicture();
    call(hooks.SetStatus, QStringLiteral("完毕"));
    if (hooks.SetBusy) hooks.SetBusy(false);
}

void PixelPipeline::ReportEffectProgress(int16_t done, int16_t total) {
    if (total == 0) return;  // the division fails, so this step draws nothing
    const float p = float(done) / float(total) * 100.0f;
    const double n = Runtime::RoundHalfAway(p);
    QString text = QString::number(std::abs(int(n))).rightJustified(2, QLatin1Char('0'));
    if (n < 0) text.prepend(QLatin1Char('-'));
    call(hooks.ShowProgress, text);
}

void PixelPipeline::loop(int16_t& outer, int16_t& inner, int o1, int o2, int i1, int i2,
                         int origin, int total, const std::function<void()>& body) {
    for (int o = o1; o <= o2; ++o) {
        outer = int16_t(o);
        for (int i = i1; i <= i2; ++i) {
            inner = int16_t(i);
            body();
        }
        ReportEffectProgress(int16_t(outer - origin), int16_t(total));
    }
}

void PixelPipeline::ForColumns(int x1, int x2, int y1, int y2, int origin, int total,
                               const std::function<void()>& body) {
    loop(PixelX, PixelY, x1, x2, y1, y2, origin, total, body);
}

void PixelPipeline::ForRows(int y1, int y2, int x1, int x2, int origin, int total,
                            const std::function<void()>& body) {
    loop(PixelY, PixelX, y1, y2, x1, x2, origin, total, body);
}

void PixelPipeline::RunEffect(int x1, int x2, int y1, int y2, int origin, int total,
                              const std::function<void()>& body) {
    BeginEffect();
    ForColumns(x1, x2, y1, y2, origin, total, body);
    EndEffect();
}

void PixelPipeline::BlendMask(int16_t x1, int16_t y1, int16_t x2, int16_t y2, float& transparency,
                              int32_t& /*colour*/) {
    transparency = transparency / 10.0f;
    const float t = transparency;
    const double keep = double(1.0f - t);
    ForColumns(x1, x2 - 1, y1, y2 - 1, x1, x2 - x1, [&] {
        LastPixel = colourAt(TempMem, PixelX, PixelY);
        if (LastPixel == 0) return;  // black: the mask does not cover this pixel
        const int32_t mR = LastPixel % 256;
        const int32_t mG = (int32_t(uint32_t(LastPixel) & 0xFFFFFF00u) / 256) % 256;
        const int32_t mB = (LastPixel & 0xFF0000) / 65536;
        if (!Has(PixelX, PixelY)) return;
        Red(PixelX, PixelY) = Red(PixelX, PixelY) * keep + double(t) * mR;
        Green(PixelX, PixelY) = Green(PixelX, PixelY) * keep + double(t) * mG;
        Blue(PixelX, PixelY) = Blue(PixelX, PixelY) * keep + double(t) * mB;
        WritePlanesPixel();
    });
}
