#pragma once
#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>
#include <map>

class BalloonTooltip;
class QWidget;
struct DesignerState;

// The look every balloon of the program has; set before every ShowToolTip because the
// tooltip returns to its own defaults whenever a balloon closes.
void ApplyToolTipStyle(BalloonTooltip& tip);

// What a control with hover help shows.
struct HoverText {
    bool setsStatus = false;   // the status line takes `status`
    QString status;
    bool hasBalloon = false;   // a balloon with `balloon` as its title
    QString balloon;
    int icon = 0;              // a system icon number, when `iconPicture` is null
    QPixmap iconPicture;
};

// Hover help for a window's controls: the status line follows the pointer, and one balloon
// opens per visit until the pointer passes over a background again.
class HoverHelp : public QObject {
public:
    HoverHelp(DesignerState& state, std::function<void(const QString&)> setStatus, QObject* parent = nullptr);

    void Attach(QWidget* control, HoverText text);
    // A background: a pointer move over it clears ToolTipShown.
    void AttachBackground(QWidget* background);
    // The hover pattern for one control (what a pointer move over it runs).
    void Hover(QWidget* control);
    void BackgroundMove();
    // What a control shows; null for a control without hover help.
    const HoverText* TextOf(QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesignerState& S;
    std::function<void(const QString&)> setStatus_;
    std::map<QWidget*, HoverText> controls_;
    std::map<QWidget*, bool> backgrounds_;
};
