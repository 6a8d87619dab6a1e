// Renders the button's looks into one picture. With VEXMORA_GALLERY_PNG set, the picture is
// saved there for a person to look at.
#include <gtest/gtest.h>

#include <QPainter>

#include "controls/ShapedButton_ProgramStyle.h"
#include "platform/Fonts.h"
#include "ShapedButton_TestSupport.h"

namespace {
ButtonPicture GalleryIcon() {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 140, 40));
    p.setPen(QColor(0, 80, 0));
    p.drawEllipse(1, 1, 14, 14);
    p.setBrush(Qt::white);
    p.drawRect(5, 5, 6, 6);
    return ButtonPicture::Icon(img);
}

ButtonPicture GalleryBitmap() {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));  // the key colour
    QPainter p(&img);
    p.fillRect(2, 3, 12, 10, QColor(0, 0, 0));
    p.fillRect(4, 5, 8, 6, QColor(255, 255, 255));
    return ButtonPicture::Bitmap(img);
}

struct Cell {
    QString label;
    std::function<void(ShapedButton&, bool& hover)> setup;
    QSize size{96, 26};
};
}  // namespace

TEST(ShapedButtonGallery, RendersEveryLook) {
    QWidget window;
    window.resize(800, 600);
    window.show();
    bool inside = false;
    const std::vector<Cell> cells = {
        {"flat", [](ShapedButton& b, bool&) { b.setCaption(QStringLiteral("确定(&Y)  ")); }},
        {"hover", [](ShapedButton& b, bool& h) { b.setCaption(QStringLiteral("确定(&Y)  ")); h = true; }},
        {"pressed", [](ShapedButton& b, bool& h) {
             b.setCaption(QStringLiteral("确定(&Y)  "));
             h = true;
             b.MouseMoveOver(0, 0, 5, 5);
             b.MousePress(1, 0, 5, 5);
         }},
        {"disabled", [](ShapedButton& b, bool&) { b.setCaption(QStringLiteral("取消(&C)  ")); b.setEnabled(false); }},
        {"checked", [](ShapedButton& b, bool&) {
             b.setCaption(QStringLiteral("粗体  "));
             b.setMode(ButtonMode::CheckBox);
             b.setValue(true);
         }},
        {"icon", [](ShapedButton& b, bool&) { b.setCaption(QStringLiteral("打印(&P)  ")); b.setPicture(GalleryIcon()); }},
        {"bitmap", [](ShapedButton& b, bool&) { b.setCaption(QStringLiteral("打开  ")); b.setPicture(GalleryBitmap()); }},
        {"bitmap off", [](ShapedButton& b, bool&) {
             b.setCaption(QStringLiteral("打开  "));
             b.setPicture(GalleryBitmap());
             b.setEnabled(false);
         }},
        {"left slant", [](ShapedButton& b, bool&) { b.setCaption(QStringLiteral("- ")); b.setButtonShape(ButtonShape::LeftSlant); }},
        {"right slant hover", [](ShapedButton& b, bool& h) {
             b.setCaption(QStringLiteral("+ "));
             b.setButtonShape(ButtonShape::RightSlant);
             h = true;
         }},
        {"oval", [](ShapedButton& b, bool&) { b.setCaption(QStringLiteral("确定  ")); b.setButtonShape(ButtonShape::Oval); }},
        {"oval hover", [](ShapedButton& b, bool& h) {
             b.setCaption(QStringLiteral("关闭  "));
             b.setButtonShape(ButtonShape::Oval);
             h = true;
         }},
        {"oval pressed", [](ShapedButton& b, bool& h) {
             b.setCaption(QStringLiteral("关闭  "));
             b.setButtonShape(ButtonShape::Oval);
             h = true;
             b.MouseMoveOver(0, 0, 40, 12);
             b.MousePress(1, 0, 40, 12);
         }},
        {"two lines", [](ShapedButton& b, bool&) { b.setCaption(QStringLiteral("上||下  ")); }, {96, 40}},
        {"Standard3D", [](ShapedButton& b, bool&) { b.setGradientMode(0); b.setButtonStyle(ButtonStyle::Standard3D); b.setBackColor(0x8000000F); b.setCaption("Standard"); }},
        {"Framed3D", [](ShapedButton& b, bool&) { b.setGradientMode(0); b.setButtonStyle(ButtonStyle::Framed3D); b.setBackColor(0x8000000F); b.setCaption("Framed"); }},
        {"ShadedRound", [](ShapedButton& b, bool&) { b.setGradientMode(0); b.setButtonStyle(ButtonStyle::ShadedRound); b.setBackColor(0xE0C8B0); b.setCaption("Shaded"); }},
        {"ShadedRound hover", [](ShapedButton& b, bool& h) { b.setGradientMode(0); b.setButtonStyle(ButtonStyle::ShadedRound); b.setBackColor(0xE0C8B0); b.setCaption("Shaded"); h = true; }},
        {"DarkOutline", [](ShapedButton& b, bool&) { b.setGradientMode(0); b.setButtonStyle(ButtonStyle::DarkOutline); b.setBackColor(0xD8D8D8); b.setCaption("Outline"); }},
        {"Flat", [](ShapedButton& b, bool&) { b.setGradientMode(0); b.setButtonStyle(ButtonStyle::Flat); b.setBackColor(0x8000000F); b.setCaption("Flat"); }},
        {"SoftBevel", [](ShapedButton& b, bool&) { b.setGradientMode(0); b.setButtonStyle(ButtonStyle::SoftBevel); b.setBackColor(0x8000000F); b.setCaption("Soft"); }},
        {"BlackRounded", [](ShapedButton& b, bool&) { b.setGradientMode(0); b.setButtonStyle(ButtonStyle::BlackRounded); b.setBackColor(0xA08060); b.setForeColor(0xFFFFFF); b.setCaption("Black"); }},
        {"embossed", [](ShapedButton& b, bool&) { b.setCaption(QStringLiteral("Embossed")); b.setCaptionStyle(CaptionStyle::Embossed); }},
        {"custom shape", [](ShapedButton& b, bool&) {
             QImage img(48, 24, QImage::Format_RGB32);
             img.fill(qRgb(0, 255, 0));
             QPainter p(&img);
             p.setBrush(QColor(60, 90, 200));
             p.setPen(Qt::NoPen);
             p.drawEllipse(0, 0, 48, 24);
             p.end();
             b.setPicture(ButtonPicture::Bitmap(img));
             b.setButtonShape(ButtonShape::Custom);
         }},
    };

    const int columns = 4, cellW = 120, cellH = 56;
    const int rows = int(cells.size() + columns - 1) / columns;
    QImage gallery(columns * cellW, rows * cellH, QImage::Format_RGB32);
    const QColor backdrop = window.palette().color(window.backgroundRole());
    gallery.fill(backdrop);
    QPainter painter(&gallery);
    painter.setFont(Fonts::Make(QStringLiteral("Arial"), 7));
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i];
        ShapedButton b(&window, int16_t(i));
        b.resize(cell.size);
        ApplyProgramButtonStyle(b);
        b.PointerOverProbe = [&inside] { return inside; };
        inside = false;
        bool hover = false;
        cell.setup(b, hover);
        if (hover) {
            inside = true;
            b.MouseMoveOver(0, 0, 10, 10);
        }
        const QImage& face = b.ScreenImage();
        ASSERT_FALSE(face.isNull()) << cell.label.toStdString();
        const QPoint at(int(i % columns) * cellW + 10, int(i / columns) * cellH + 4);
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (b.WindowRegion().contains(QPoint(x, y))) gallery.setPixel(at.x() + x, at.y() + y, face.pixel(x, y));
        painter.setPen(Qt::black);
        painter.drawText(QPoint(at.x(), int(i / columns) * cellH + cellH - 4), cell.label);
    }
    painter.end();
    const QByteArray out = qgetenv("VEXMORA_GALLERY_PNG");
    if (!out.isEmpty()) {
        EXPECT_TRUE(gallery.scaled(gallery.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(QString::fromLocal8Bit(out)));
    }
}
