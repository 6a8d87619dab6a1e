#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>

#include "platform/desktop/QtDesktop.h"

namespace {
// A narrow menu bar, so its overflow arrow shows, beside a few common controls.
QImage Sample() {
    QWidget w;
    auto* layout = new QHBoxLayout(&w);
    auto* bar = new QMenuBar;
    for (const char* title : {"文件(&F)", "编辑(&E)", "查看(&V)", "帮助(&H)"}) bar->addMenu(QString::fromUtf8(title));
    bar->setFixedWidth(90);
    layout->addWidget(bar);
    layout->addWidget(new QPushButton(QStringLiteral("确定")));
    auto* box = new QComboBox;
    box->addItem(QStringLiteral("宋体"));
    layout->addWidget(box);
    w.resize(320, 60);
    w.show();
    return w.grab().toImage();
}
}  // namespace

// The program's style draws exactly as the platform's, the menu bar's overflow arrow included,
// though that arrow's picture is read only when it is first drawn.
TEST(ProgramStyle, DrawsAsThePlatformsStyle) {
    const QImage platform = Sample();
    const QIcon platformIcon = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QImage platformArrow = platformIcon.pixmap(16, 16).toImage();
    ASSERT_FALSE(platformArrow.isNull());
    InstallStyle();
    EXPECT_EQ(Sample(), platform);
    QMenuBar bar;
    const QIcon arrow = bar.style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &bar);
    EXPECT_EQ(arrow.actualSize(QSize(16, 16)), platformIcon.actualSize(QSize(16, 16)));
    EXPECT_EQ(arrow.pixmap(16, 16).toImage(), platformArrow);
}
