#pragma once
#include <QImage>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <vector>

// One light of the splash background: a point and its colour channel (1 red, 2 green, 3 blue).
struct LightSource {
    int x = 0, y = 0, channel = 1;
};

// The splash window shown while the designer loads: the product name in a random Chinese
// font over coloured light points. Any key or click closes it.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow(int major, int minor, int revision, QWidget* parent = nullptr);

    void Form_Load();
    // The font families whose first character is double-byte, at most 300, in the system's order.
    static QStringList ChineseFontNames(const QStringList& families);
    // The light-point background of a W x H picture.
    static QImage DrawLightPoints(int width, int height, const std::vector<LightSource>& sources);
    static std::vector<LightSource> RandomLightSources(int width, int height);

    QLabel* ProductLabel() const { return name_; }
    QLabel* VersionLabel() const { return version_; }
    const QImage& Background() const { return background_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    int major_, minor_, revision_;
    QLabel* name_ = nullptr;
    QLabel* version_ = nullptr;
    QImage background_;
};
