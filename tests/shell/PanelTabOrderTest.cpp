#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include "card/CardTypes.h"
#include "card/widgets/CardView.h"
#include "shell/DesignerWindow.h"
#include "styling/StylingPanels.h"
#include "support/TestEnv.h"

namespace {

// Tops this close are one row of a panel.
constexpr int kRowTolerance = 10;

// Every stop of Tab round the window, from the card until the focus comes back to it.
QWidgetList TabRound(DesignerWindow& d) {
    QWidget* card = d.CardViewWidget();
    card->setFocus(Qt::TabFocusReason);
    QWidgetList stops;
    for (int i = 0; i < 300; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        if (!f || f == card) break;
        stops << f;
    }
    return stops;
}

QString Name(QWidget* w) { return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(); }

struct PanelCase {
    PropertyPanel panel;
    int backgroundMode;  // the background panel's controls differ by mode; -1 elsewhere
};
const PanelCase kPanels[] = {
    {PropertyPanel::Text, -1}, {PropertyPanel::LineShape, -1}, {PropertyPanel::Logo, -1}, {PropertyPanel::ColorBlock, -1},
    {PropertyPanel::Background, int(BackgroundMode::Solid)}, {PropertyPanel::Background, int(BackgroundMode::TwoColor)},
    {PropertyPanel::Background, int(BackgroundMode::Preset)}, {PropertyPanel::Background, int(BackgroundMode::Multicolor)},
};

}  // namespace

// Tab crosses the shown panel's controls one after another in reading order (row by row from
// the top, left to right within a row), after the toolbar and the parts box and just before the
// card, whether the panels' contents were built with the window or on their first use.
TEST(PanelTabOrder, TabCrossesAPanelInReadingOrder) {
    TestEnv env{true};
    std::vector<QStringList> roundsOfFirstBuild;
    for (const auto contents : {DesignerWindow::PanelContents::WithTheWindow, DesignerWindow::PanelContents::Later}) {
        SCOPED_TRACE(contents == DesignerWindow::PanelContents::Later ? "built on first use" : "built with the window");
        DesignerState s;
        DesignerWindow d(s, nullptr, contents);
        d.resize(1400, 900);
        d.Form_Load();
        d.show();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        for (size_t n = 0; n < std::size(kPanels); ++n) {
            const PanelCase& c = kPanels[n];
            SCOPED_TRACE(testing::Message() << "panel " << int(c.panel) << " mode " << c.backgroundMode);
            d.Hooks.ShowPanel(c.panel);
            ASSERT_TRUE(d.Styling);
            if (c.backgroundMode >= 0) d.Styling->Background.modeOptions[size_t(c.backgroundMode)]->click();
            QWidget* panel = d.Panel(c.panel);
            ASSERT_TRUE(panel->isVisible());

            const QWidgetList round = TabRound(d);
            QStringList names;
            qsizetype first = -1, last = -1;
            for (qsizetype i = 0; i < round.size(); ++i) {
                names << Name(round[i]);
                if (panel->isAncestorOf(round[i])) {
                    if (first < 0) first = i;
                    last = i;
                }
            }
            ASSERT_GE(first, 0) << names.join(u' ').toStdString();
            EXPECT_EQ(last, round.size() - 1) << "the card does not follow the panel: " << names.join(u' ').toStdString();
            for (qsizetype i = first + 1; i <= last; ++i) {
                QWidget* a = round[i - 1];
                QWidget* b = round[i];
                ASSERT_TRUE(panel->isAncestorOf(b)) << Name(b).toStdString() << " between the panel's controls: "
                                                    << names.join(u' ').toStdString();
                const QPoint pa = a->mapTo(panel, QPoint()), pb = b->mapTo(panel, QPoint());
                const bool nextRow = pb.y() > pa.y() + kRowTolerance;
                const bool sameRowRight = std::abs(pb.y() - pa.y()) <= kRowTolerance && pb.x() > pa.x();
                EXPECT_TRUE(nextRow || sameRowRight)
                    << Name(a).toStdString() << " at " << pa.x() << "," << pa.y() << " before " << Name(b).toStdString()
                    << " at " << pb.x() << "," << pb.y();
            }
            if (roundsOfFirstBuild.size() < std::size(kPanels)) roundsOfFirstBuild.push_back(names);
            else EXPECT_EQ(names, roundsOfFirstBuild[n]) << "the two ways of building differ";
        }
    }
}

// The background panel's colour targets share one radio group: once the solid colour's option has
// had the focus, switching to two colours still lets Tab reach the gradient's options.
TEST(PanelTabOrder, TheGradientsColourOptionsAreReachedAfterTheSolidOnesHadTheFocus) {
    TestEnv env{true};
    DesignerState s;
    DesignerWindow d(s);
    d.resize(1400, 900);
    d.Form_Load();
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.Hooks.ShowPanel(PropertyPanel::Background);
    BackgroundPanel& panel = d.Styling->Background;
    panel.modeOptions[size_t(BackgroundMode::Solid)]->click();
    d.Styling->Colors.colourTargets[2]->setFocus(Qt::TabFocusReason);
    panel.modeOptions[size_t(BackgroundMode::TwoColor)]->click();
    EXPECT_TRUE(TabRound(d).contains(d.Styling->Colors.colourTargets[3]));
}
