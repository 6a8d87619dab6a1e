#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QAbstractButton;
class HoverHelp;
struct DesignerState;

// The about box: product name, version and the maker's web link.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(int major, int minor, int revision, DesignerState* state = nullptr, QWidget* parent = nullptr);

    static QString MakerAddress();

    QLabel* TitleLabel() const { return title_; }
    QLabel* VersionLabel() const { return version_; }
    QLabel* LinkLabel() const { return link_; }
    QAbstractButton* CloseButton() const { return close_; }

    void label_MouseMove();
    void label_MouseDown();
    void Form_MouseMove();

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    QLabel* title_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* link_ = nullptr;
    QAbstractButton* close_ = nullptr;
    HoverHelp* hover_ = nullptr;
};
