#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>

#include "CardFixture.h"
#include "card/widgets/CardSizeDialog.h"
#include "platform/Units.h"

class SizeDialog : public CardFixture {
protected:
    void Type(QLineEdit* box, const QString& text) {
        for (QChar c : text) {
            const int key = c.isDigit() ? Qt::Key_0 + (c.unicode() - '0') : Qt::Key_A + (c.toUpper().unicode() - 'A');
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(box, &press);
        }
    }
};

TEST_F(SizeDialog, Conversions) {
    EXPECT_EQ(CardSizeDialog::TenthsFromTwips(5103, false, 1), 900);
    EXPECT_EQ(CardSizeDialog::TenthsFromTwips(3061.8f, false, 1.5f), 540);
    EXPECT_EQ(CardSizeDialog::TenthsFromTwips(7654.5f, true, 1.5f), 900);
    EXPECT_EQ(CardSizeDialog::TenthsFromTwips(4592.7f, true, 1.5f), 540);
    EXPECT_FLOAT_EQ(CardSizeDialog::TwipsFromTenths(850, false, 1.5f), 4819.5f);
    EXPECT_FLOAT_EQ(CardSizeDialog::TwipsFromTenths(900, true, 1.5f), 7654.5f);
    EXPECT_FLOAT_EQ(CardSizeDialog::TwipsFromTenths(540, true, 1.5f), 4592.7f);
    EXPECT_EQ(CardSizeDialog::SizeText(900, 540), QStringLiteral("9.00CM X 5.40CM"));
    EXPECT_EQ(CardSizeDialog::SizeText(850, 540), QStringLiteral("8.50CM X 5.40CM"));
    EXPECT_EQ(CardSizeDialog::SizeText(0, 45), QStringLiteral(".00CM X .45CM"));
    EXPECT_EQ(CardSizeDialog::SizeText(1234, 9999), QStringLiteral("12.34CM X 99.99CM"));
    EXPECT_EQ(CardSizeDialog::BoxValue(""), 0);
}

TEST_F(SizeDialog, OpeningRecognisesThePreset) {
    struct Case {
        float w, h;
        bool zoomed;
        CardSizePreset preset;
        PreviewShapeKind shape;
        QSize previewSize;
        bool boxesEnabled, landscape;
        const char* text;
    };
    const Case kCases[] = {
        {5103, 3061.8f, false, CardSizePreset::Standard, PreviewShapeKind::StandardLandscape, {615, 345}, false, true, "9.00CM X 5.40CM"},
        {7654.5f, 4592.7f, true, CardSizePreset::Standard, PreviewShapeKind::StandardLandscape, {615, 345}, false, true, "9.00CM X 5.40CM"},
        {3061.8f, 5103, false, CardSizePreset::Standard, PreviewShapeKind::StandardPortrait, {345, 615}, false, false, "5.40CM X 9.00CM"},
        {4819.5f, 3061.8f, false, CardSizePreset::SmallRounded, PreviewShapeKind::SmallLandscape, {525, 345}, false, true, "8.50CM X 5.40CM"},
        {5670, 3402, false, CardSizePreset::Custom, PreviewShapeKind::Hidden, {615, 345}, true, true, "10.00CM X 6.00CM"},
        {5103, 4819.5f, false, CardSizePreset::Standard, PreviewShapeKind::StandardLandscape, {615, 345}, false, true, "9.00CM X 8.50CM"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        card.Width = c.w;
        card.Height = c.h;
        S.Zoomed = c.zoomed;
        S.ZoomFactor = 1.5f;
        CardSizeDialog d(card);
        EXPECT_EQ(d.SelectedPreset(), c.preset);
        EXPECT_EQ(d.PreviewKind(), c.shape);
        EXPECT_EQ(d.PreviewVisible(), c.shape != PreviewShapeKind::Hidden);
        EXPECT_EQ(d.PreviewSizeTwips(), c.previewSize);
        EXPECT_EQ(d.SizeBox(0)->isEnabled(), c.boxesEnabled);
        EXPECT_EQ(d.Landscape, c.landscape);
        EXPECT_EQ(d.SizeLabel()->text(), QString::fromUtf8(c.text));
    }
}

TEST_F(SizeDialog, OkAppliesTheSizeAndLeavesTheElements) {
    Element* label = Make(ElementKind::TextLabel, 4000, 2000, 300, 200);
    SelectSingle(label);
    QImage bg(340, 204, QImage::Format_RGB32);
    bg.fill(Qt::blue);
    card.Picture = card.OriginalPicture = bg;
    CardSizeDialog d(card);
    EXPECT_FALSE(S.SingleSelected);  // opening deselects
    d.SizeOption(1)->click();
    EXPECT_EQ(d.SizeBox(0)->text(), QStringLiteral("850"));
    d.CommandButton_Click(0);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(card.Width, 4819.5f);
    EXPECT_FLOAT_EQ(card.Height, 3061.8f);
    EXPECT_FLOAT_EQ(S.AppliedCardWidth, 4819.5f);
    EXPECT_EQ(card.Picture.size(), QSize(321, 204));
    EXPECT_EQ(card.Picture.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_FLOAT_EQ(label->Left, 4000);
    EXPECT_TRUE(steps.empty());
}

// After a new size a tiled background is tiled anew, its tiles keeping their size, so a circle
// stays a circle; a stretched one is stretched again from the pixels it keeps.
TEST_F(SizeDialog, ANewSizeTilesATiledBackgroundAnewAndStretchesAStretchedOne) {
    QImage disc(40, 40, QImage::Format_RGB32);
    disc.fill(Qt::white);
    {
        QPainter p(&disc);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(2, 2, 36, 36));
    }
    for (const bool zoomed : {false, true}) {
        for (const BackgroundFit fit : {BackgroundFit::Tile, BackgroundFit::Stretch}) {
            SCOPED_TRACE(testing::Message() << (fit == BackgroundFit::Tile ? "tiled" : "stretched")
                                            << (zoomed ? " zoomed" : ""));
            CardBench b;
            if (zoomed) b.card.ZoomIn_Click();
            b.card.SetBackground(disc, fit);
            const QImage kept = b.card.OriginalPicture;
            CardSizeDialog d(b.card);
            d.SizeBox(0)->setText(QStringLiteral("450"));  // half as wide, as tall
            d.CommandButton_Click(0);
            ASSERT_EQ(d.result(), QDialog::Accepted);
            // the same background given to a card of the new size
            CardBench fresh;
            if (zoomed) fresh.card.ZoomIn_Click();
            fresh.card.Width = b.card.Width;
            fresh.card.Height = b.card.Height;
            fresh.card.SetBackground(disc, fit);
            if (fit == BackgroundFit::Tile) {
                EXPECT_EQ(b.card.OriginalPicture.size(), b.card.UnzoomedPixelSize());
                EXPECT_EQ(b.card.OriginalPicture, fresh.card.OriginalPicture);
                // the first tile's disc is as wide as it is tall
                const QImage& bg = b.card.OriginalPicture;
                int across = 0, down = 0;
                for (int i = 0; i < 80; ++i) {
                    across += qGray(bg.pixel(i, 35)) < 128;
                    down += qGray(bg.pixel(35, i)) < 128;
                }
                EXPECT_NEAR(across, down, 1);
                EXPECT_GT(across, 50);
            } else {
                EXPECT_EQ(b.card.OriginalPicture, kept);
            }
            EXPECT_EQ(b.card.Picture, fresh.card.Picture);
            EXPECT_EQ(b.card.Picture.size(), Units::PixelSizeOf(b.card.Width, b.card.Height));
        }
    }
}

TEST_F(SizeDialog, OkWithoutChangeIsCancel) {
    CardSizeDialog d(card);
    d.orientationButton_Click();
    d.orientationButton_Click();  // swapped there and back
    d.CommandButton_Click(0);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FLOAT_EQ(card.Width, 5103);
    EXPECT_TRUE(S.DocumentSaved);
}

TEST_F(SizeDialog, OrientationSwapAndPresetsKeepTheOpeningOrientation) {
    CardSizeDialog d(card);
    d.orientationButton_Click();
    EXPECT_EQ(d.SizeBox(0)->text(), QStringLiteral("540"));
    EXPECT_EQ(d.SizeBox(1)->text(), QStringLiteral("900"));
    EXPECT_EQ(d.PreviewKind(), PreviewShapeKind::StandardPortrait);
    EXPECT_EQ(d.SelectedPreset(), CardSizePreset::Standard);
    d.SizeOption(1)->click();
    EXPECT_EQ(d.SizeBox(0)->text(), QStringLiteral("850"));
    EXPECT_EQ(d.SizeBox(1)->text(), QStringLiteral("540"));
    EXPECT_EQ(d.PreviewKind(), PreviewShapeKind::SmallLandscape);
}

TEST_F(SizeDialog, CustomBoxesTakeDigitsOnlyAndEnterApplies) {
    CardSizeDialog d(card);
    d.SizeOption(2)->click();
    EXPECT_TRUE(d.SizeBox(0)->isEnabled());
    EXPECT_FALSE(d.PreviewVisible());
    d.SizeBox(0)->clear();
    Type(d.SizeBox(0), QStringLiteral("12a3"));
    EXPECT_EQ(d.SizeBox(0)->text(), QStringLiteral("123"));
    Type(d.SizeBox(0), QStringLiteral("45"));
    EXPECT_EQ(d.SizeBox(0)->text(), QStringLiteral("1234"));  // a fifth digit is refused
    EXPECT_EQ(d.SizeLabel()->text(), QStringLiteral("12.34CM X 5.40CM"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(d.SizeBox(0), &enter);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(card.Width, float(1234 * 5.67));
}

TEST_F(SizeDialog, AnEmptyBoxIsRefused) {
    CardSizeDialog d(card);
    d.SizeOption(2)->click();
    d.SizeBox(1)->clear();
    EXPECT_EQ(d.SizeLabel()->text(), QStringLiteral("9.00CM X .00CM"));
    d.CommandButton_Click(0);
    EXPECT_FLOAT_EQ(card.Height, 3061.8f);
    EXPECT_TRUE(S.DocumentSaved);
}

TEST_F(SizeDialog, SwappingToACustomSizeChoosesCustomAndPutsTheCaretInTheWidthBox) {
    card.Width = 5670;  // 1000 × 600: custom from the opening, when the focus cannot move yet
    card.Height = 3402;
    CardSizeDialog d(card);
    ASSERT_EQ(d.SelectedPreset(), CardSizePreset::Custom);
    d.SizeBox(1)->setFocus();
    d.orientationButton_Click();
    EXPECT_EQ(d.SizeBox(0)->text(), QStringLiteral("600"));
    EXPECT_EQ(d.SelectedPreset(), CardSizePreset::Custom);
    EXPECT_FALSE(d.PreviewVisible());
    EXPECT_TRUE(d.SizeBox(0)->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.SizeBox(0));
}

TEST_F(SizeDialog, NumberBoxesLightUpUnderThePointerAndTurnWhiteOnLeaving) {
    CardSizeDialog d(card);
    d.SizeOption(2)->click();
    QLineEdit* box = d.SizeBox(1);
    EXPECT_TRUE(box->hasMouseTracking());  // a move without a button reaches the box
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), box->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(box, &out);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
}

// The text an option or label shows and the room its style leaves for it; no text for other controls.
struct ShownText {
    QString text;
    QRect room;
};
ShownText TextOf(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return {label->text(), label->contentsRect()};
    auto* option = qobject_cast<QRadioButton*>(w);
    if (!option) return {};
    QStyleOptionButton style;
    style.initFrom(option);
    style.text = option->text();
    return {option->text(), option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option)};
}

// Every option and label shows its whole text in the font it is drawn with, inside its frame.
TEST_F(SizeDialog, EveryOptionAndLabelShowsItsWholeText) {
    CardSizeDialog dialog(card);
    int shown = 0;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const ShownText t = TextOf(w);
        if (t.text.isEmpty()) continue;
        ++shown;
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_GE(t.room.width(), w->fontMetrics().horizontalAdvance(t.text));
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
    }
    EXPECT_EQ(shown, 8);  // three options, five labels
}
