#include "shell/SplashWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "platform/Cp936.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"

namespace {
constexpr int kWidth = 342;   // 5130 twips
constexpr int kHeight = 206;  // 3090 twips
constexpr int kLineY = 154;   // 2310 twips
// Picture1, which holds the background and the labels: 5145 x 3105 twips.
constexpr int kPictureWidth = 343;
constexpr int kPictureHeight = 207;
}  // namespace

SplashWindow::SplashWindow(int major, int minor, int revision, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      major_(major), minor_(minor), revision_(revision) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(kWidth, kHeight);
    name_ = new QLabel(QStringLiteral("Vexmora"), this);
    name_->setObjectName(QStringLiteral("Label1(2)"));
    name_->setFont(Fonts::Make(QStringLiteral("宋体"), 24));
    version_ = new QLabel(this);
    version_->setObjectName(QStringLiteral("Label1(1)"));
    version_->move(122, 166);
    for (QLabel* l : {name_, version_}) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

QStringList SplashWindow::ChineseFontNames(const QStringList& families) {
    QStringList out;
    for (const QString& f : families) {
        if (f.isEmpty() || Cp936::ByteLength(f.left(1)) != 2) continue;
        out << f;
        if (out.size() == 300) break;
    }
    return out;
}

std::vector<LightSource> SplashWindow::RandomLightSources(int width, int height) {
    std::vector<LightSource> sources(size_t(Runtime::Int(10 * Runtime::Rnd::Next())) + 5);
    for (LightSource& s : sources) {
        s.x = int(Runtime::Int(Runtime::Rnd::Next() * width));
        s.y = int(Runtime::Int(Runtime::Rnd::Next() * height));
        s.channel = int(Runtime::Int(3 * Runtime::Rnd::Next())) + 1;
    }
    return sources;
}

QImage SplashWindow::DrawLightPoints(int width, int height, const std::vector<LightSource>& sources) {
    QImage img(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    img.fill(Qt::white);
    const double unit = std::sqrt(double(width) * width + double(height) * height) / 10.0;
    for (int x = 1; x <= width; x += 4) {
        for (int y = 1; y <= height; y += 4) {
            double sum[4] = {0, 0, 0, 0};
            for (const LightSource& s : sources) {
                const double d = std::hypot(double(s.x - x), double(s.y - y));
                if (d == 0) continue;  // a light on the cell's corner adds nothing rather than dividing by zero
                const int ch = std::clamp(s.channel, 1, 3);
                sum[ch] = Runtime::RoundHalfEven(sum[ch] + 140.0 / (d / unit));
            }
            const QRgb c = qRgb(int(std::min(sum[1], 255.0)), int(std::min(sum[2], 255.0)), int(std::min(sum[3], 255.0)));
            // each cell is filled corner to corner inclusive, 5 pixels on a 4-pixel grid, so neighbours
            // overlap by a column and a row and no white seam shows between them; written straight
            // into the pixels, as a painter per cell costs more than the whole sum
            const int right = std::min(x + 5, img.width());
            for (int row = y; row < std::min(y + 5, img.height()); ++row)
                std::fill(reinterpret_cast<QRgb*>(img.scanLine(row)) + x, reinterpret_cast<QRgb*>(img.scanLine(row)) + right, c);
        }
    }
    return img;
}

void SplashWindow::Form_Load() {
    const QStringList names = ChineseFontNames(Desktop::Current().FontFamilies());
    Runtime::Rnd::SeedFromClock();  // once: the light points below take the same sequence further
    if (!names.isEmpty()) {
        const int pick = int(Runtime::Int(names.size() * Runtime::Rnd::Next()));
        QFont f = name_->font();
        f.setFamily(names[std::clamp(pick, 0, int(names.size()) - 1)]);
        name_->setFont(f);
    }
    name_->adjustSize();
    name_->move((kPictureWidth - name_->width()) / 2, (kPictureHeight - name_->height()) / 2 - 20);
    background_ = DrawLightPoints(kPictureWidth, kPictureHeight, RandomLightSources(kPictureWidth, kPictureHeight));
    version_->setText(QStringLiteral("软件版本 : %1.%2  修改次数:  %3").arg(major_).arg(minor_).arg(revision_));
    version_->adjustSize();
    update();
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (background_.isNull()) p.fillRect(rect(), Qt::white);
    else p.drawImage(0, 0, background_);
    p.setPen(Qt::black);
    p.drawLine(0, kLineY, width(), kLineY);
}

void SplashWindow::keyPressEvent(QKeyEvent*) { close(); }
void SplashWindow::mousePressEvent(QMouseEvent*) { close(); }
