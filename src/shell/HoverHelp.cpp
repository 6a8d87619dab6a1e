#include "shell/HoverHelp.h"

#include <QEvent>
#include <QWidget>

#include "card/DesignerState.h"
#include "controls/BalloonTooltip.h"

void ApplyToolTipStyle(BalloonTooltip& tip) {
    tip.BackColor = 200;
    tip.TextColor = 0x00FFFFFF;
    tip.DelayTime = 0;
    tip.KillTime = 2000;
    tip.IconSize = 16;
    QFont f(QStringLiteral("宋体"));
    f.setPointSizeF(9);
    tip.Font = f;
    tip.GradientColorStart = 0x80000015;
    tip.GradientColorEnd = 0x80000001;
    tip.BackStyle = ToolTipBackStyle::HorizontalGradient;
    tip.Shadow = true;
    tip.ToolTipStyle = ToolTipStyle::Balloon;
}

HoverHelp::HoverHelp(DesignerState& state, std::function<void(const QString&)> setStatus, QObject* parent)
    : QObject(parent), S(state), setStatus_(std::move(setStatus)) {}

void HoverHelp::Attach(QWidget* control, HoverText text) {
    if (!control) return;
    controls_[control] = std::move(text);
    control->setMouseTracking(true);
    control->installEventFilter(this);
    connect(control, &QObject::destroyed, this, [this, control] { controls_.erase(control); });
}

void HoverHelp::AttachBackground(QWidget* background) {
    if (!background) return;
    backgrounds_[background] = true;
    background->setMouseTracking(true);
    background->installEventFilter(this);
    connect(background, &QObject::destroyed, this, [this, background] { backgrounds_.erase(background); });
}

void HoverHelp::Hover(QWidget* control) {
    const auto it = controls_.find(control);
    if (it == controls_.end()) return;
    const HoverText& t = it->second;
    if (t.setsStatus && setStatus_) setStatus_(t.status);
    BalloonTooltip* tip = S.SharedToolTip;
    if (!t.hasBalloon || !tip) return;
    if (tip->Alive && S.ToolTipShown) return;
    S.ToolTipShown = true;
    ApplyToolTipStyle(*tip);
    if (!t.iconPicture.isNull()) tip->ShowToolTip(control, t.balloon, QStringLiteral("  "), t.iconPicture, 100);
    else tip->ShowToolTip(control, t.balloon, QStringLiteral("  "), t.icon, 100);
}

const HoverText* HoverHelp::TextOf(QWidget* control) const {
    const auto it = controls_.find(control);
    return it == controls_.end() ? nullptr : &it->second;
}

void HoverHelp::BackgroundMove() { S.ToolTipShown = false; }

bool HoverHelp::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::ToolTip && controls_.count(w)) return true;  // Qt's own tooltips stay off
    if (event->type() == QEvent::MouseMove) {
        if (controls_.count(w)) Hover(w);
        else if (backgrounds_.count(w)) BackgroundMove();
    }
    return QObject::eventFilter(watched, event);
}
