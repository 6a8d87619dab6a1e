#include <gtest/gtest.h>

#include "controls/ShapedButton_ProgramStyle.h"
#include "ShapedButton_TestSupport.h"

namespace {
struct Props : testing::Test {
    QWidget window;
    ShapedButton b{&window};
    Props() {
        window.resize(300, 300);
        window.show();
        b.resize(100, 30);
    }
};
ButtonPicture SquareBitmap(int w = 16, int h = 16) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) img.setPixel(x, y, qRgb(0, 0, 0));
    return ButtonPicture::Bitmap(img);
}
}  // namespace

using ShapedButtonProperties = Props;

TEST_F(ShapedButtonProperties, OutOfRangeValuesChangeNothing) {
    b.setButtonStyle(ButtonStyle::FlatHover);
    for (int v : {8, -1}) b.setButtonStyle(v);
    EXPECT_EQ(b.ButtonStyle(), ButtonStyle::FlatHover);
    b.setMode(3);
    EXPECT_EQ(b.Mode(), ButtonMode::Command);
    b.setButtonShape(9);
    b.setPictureSize(5);
    b.setGradientMode(-1);
    b.setCustomClick(9);
    EXPECT_EQ(b.ButtonShape(), ButtonShape::Rectangle);
    EXPECT_EQ(b.PictureSize(), 0);
    EXPECT_EQ(b.GradientMode(), GradientMode::None);
    EXPECT_EQ(b.CustomClick(), 0);
}

TEST_F(ShapedButtonProperties, ValueFollowsTheMode) {
    b.setValue(true);
    EXPECT_FALSE(b.Value());  // not for command buttons
    b.setMode(ButtonMode::CheckBox);
    b.setValue(true);
    EXPECT_TRUE(b.Value());
    b.setMode(ButtonMode::Command);
    EXPECT_FALSE(b.Value());
}

TEST_F(ShapedButtonProperties, ShapeCentresTheCaption) {
    b.setCaptionAlign(CaptionAlign::Left);
    b.setButtonShape(ButtonShape::RightSlant);
    EXPECT_EQ(b.CaptionAlign(), CaptionAlign::Center);
    // custom shapes need a bitmap picture
    b.setButtonShape(ButtonShape::Custom);
    EXPECT_EQ(b.ButtonShape(), ButtonShape::RightSlant);
}

TEST_F(ShapedButtonProperties, CaptionAlignRejectedBesideATopPicture) {
    b.setPicture(SquareBitmap());
    b.setPictureAlign(PictureAlign::TopCenter);
    b.setCaptionAlign(CaptionAlign::Left);
    EXPECT_EQ(b.CaptionAlign(), CaptionAlign::Center);
}

TEST_F(ShapedButtonProperties, HoverColoursFollowUntilLocked) {
    b.setGradientMode(GradientMode::TopToBottom);
    b.setGradientColor(0xF5BD98);
    EXPECT_EQ(b.HoverBackColor(), 0xF5BD98u);
    EXPECT_EQ(b.HoverColorLocks(), HoverColorLocks::None);
    b.setHoverBackColor(0x80C0FF);
    EXPECT_EQ(b.HoverColorLocks(), HoverColorLocks::BackColor);
    b.setBackColor(0x123456);
    b.setGradientColor(0x654321);
    EXPECT_EQ(b.HoverBackColor(), 0x80C0FFu);
    b.setHoverForeColor(b.ForeColor());
    EXPECT_EQ(b.HoverColorLocks(), HoverColorLocks::BackColor);
    b.setHoverForeColor(0xFF);
    EXPECT_EQ(b.HoverColorLocks(), HoverColorLocks::Both);
    b.setForeColor(0x00FF00);
    EXPECT_EQ(b.HoverForeColor(), 0xFFu);
    b.setHoverColorLocks(HoverColorLocks::None);
    EXPECT_EQ(b.HoverBackColor(), 0x654321u);
    EXPECT_EQ(b.HoverForeColor(), 0x00FF00u);
}

TEST_F(ShapedButtonProperties, ForeColorCarriesTheHoverForeColor) {
    b.setForeColor(0x0000FF);
    EXPECT_EQ(b.HoverForeColor(), 0x0000FFu);
    EXPECT_EQ(b.HoverColorLocks(), HoverColorLocks::None);
}

TEST_F(ShapedButtonProperties, AccessKeyFromTheLastAmpersand) {
    struct Case { QString caption; QChar key; };
    const Case cases[] = {{QStringLiteral("打印(&P)  "), 'P'}, {QStringLiteral("A && &B"), 'B'},
                          {QStringLiteral("x&&y"), 'Y'}, {QStringLiteral("no key"), 'Y'}, {QStringLiteral("end&"), QChar()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        b.setCaption(c.caption);
        EXPECT_EQ(b.AccessKey(), c.key);
    }
}

TEST_F(ShapedButtonProperties, DelayDrawingRedrawsOnce) {
    const int before = b.RedrawCount();
    b.DelayDrawing(true);
    b.setBackColor(0x112233);
    b.setCaption(QStringLiteral("x"));
    b.setButtonStyle(ButtonStyle::Flat);
    EXPECT_EQ(b.RedrawCount(), before);
    b.DelayDrawing(false);
    EXPECT_EQ(b.RedrawCount(), before + 1);
}

TEST_F(ShapedButtonProperties, ChangesAreReported) {
    QStringList keys;
    QObject::connect(&b, &ShapedButton::PropertyChanged, [&](const QString& k) { keys << k; });
    b.setCaption(QStringLiteral("x"));
    b.setGradientMode(GradientMode::TopToBottom);
    EXPECT_EQ(keys, (QStringList{"Caption", "Gradient"}));
}

TEST_F(ShapedButtonProperties, NewButtonStoresOnlyWhatDiffers) {
    ShapedButton_PropertyBag bag;
    b.WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{"font", "cgradient", "mode", "value", "cback"}));
    EXPECT_EQ(bag.ReadProperty("cGradient").toInt(), 0);
    EXPECT_EQ(uint32_t(bag.ReadProperty("CBACK").toInt()), 0x8000000Fu);
}

TEST_F(ShapedButtonProperties, ReadDefaults) {
    ShapedButton_PropertyBag empty;
    b.ReadProperties(empty);
    EXPECT_EQ(b.Caption(), QString());
    EXPECT_EQ(b.CaptionAlign(), CaptionAlign::Center);
    EXPECT_EQ(b.ButtonStyle(), ButtonStyle::Standard3D);
    EXPECT_EQ(b.ForeColor(), 0x80000012u);
    EXPECT_EQ(b.GradientColor(), 0x8000000Fu);
    EXPECT_EQ(b.ImageSizePixels(), 16);
    EXPECT_EQ(b.PictureSize(), 0);
    EXPECT_TRUE(b.ShowFocusRect());
    EXPECT_TRUE(b.isEnabled());
    // the back colour defaults to the window's, and the hover back colour to the back colour
    EXPECT_EQ(b.BackColor(), Ole::FromQColor(window.palette().color(window.backgroundRole())));
    EXPECT_EQ(b.HoverBackColor(), b.BackColor());
}

TEST_F(ShapedButtonProperties, PictureSizeIsStoredInPixels) {
    b.setPictureSize(3);
    ShapedButton_PropertyBag bag;
    b.WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty("ImgSize").toInt(), 40);
    bag.WriteProperty("ImgSize", 48, 16);
    ShapedButton other(&window);
    other.ReadProperties(bag);
    EXPECT_EQ(other.PictureSize(), 4);
}

TEST_F(ShapedButtonProperties, PointerIsReadAfterItsIcon) {
    QImage cursor(32, 32, QImage::Format_ARGB32);
    cursor.fill(Qt::black);
    ShapedButton_PropertyBag bag;
    bag.WriteProperty("mIcon", QVariant::fromValue(ButtonPicture::Icon(cursor)));
    b.ReadProperties(bag);
    EXPECT_EQ(b.MousePointer(), 0);
    EXPECT_FALSE(b.MouseIcon().isNull());
}

TEST_F(ShapedButtonProperties, ProgramButtonRoundTrip) {
    ApplyProgramButtonStyle(b);
    b.setCaption(QStringLiteral("打印(&P)  "));
    b.setCaptionAlign(CaptionAlign::Left);
    b.setPicture(SquareBitmap());
    b.setMode(ButtonMode::CheckBox);
    b.setValue(true);
    b.setEnabled(false);
    ShapedButton_PropertyBag bag;
    b.WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{"caption", "capalign", "backstyle", "font", "cbhover", "focus", "lockhover",
                                       "cgradient", "gradient", "mode", "value", "image", "enabled", "cback"}));

    ShapedButton copy(&window);
    copy.resize(100, 30);
    copy.ReadProperties(ShapedButton_PropertyBag::fromVariantMap(bag.toVariantMap()));
    EXPECT_EQ(copy.Caption(), b.Caption());
    EXPECT_EQ(copy.CaptionAlign(), CaptionAlign::Left);
    EXPECT_EQ(copy.ButtonStyle(), ButtonStyle::FlatHover);
    EXPECT_EQ(copy.GradientMode(), GradientMode::TopToBottom);
    EXPECT_EQ(copy.BackColor(), ProgramButtonBackColor);
    EXPECT_EQ(copy.GradientColor(), ProgramButtonGradientColor);
    EXPECT_EQ(copy.HoverBackColor(), ProgramButtonHoverBackColor);
    EXPECT_EQ(copy.HoverColorLocks(), HoverColorLocks::BackColor);
    EXPECT_FALSE(copy.ShowFocusRect());
    EXPECT_EQ(copy.Mode(), ButtonMode::CheckBox);
    EXPECT_TRUE(copy.Value());
    EXPECT_FALSE(copy.isEnabled());
    EXPECT_EQ(copy.Picture(), b.Picture());
    EXPECT_EQ(copy.font(), b.font());
    EXPECT_EQ(copy.AccessKey(), QChar('P'));
    EXPECT_EQ(copy.ScreenImage(), b.ScreenImage());
}

TEST(ShapedButtonPropertyBag, KeysIgnoreCase) {
    ShapedButton_PropertyBag bag;
    bag.WriteProperty("cBhover", 5, 0);
    EXPECT_EQ(bag.ReadProperty("cBHover").toInt(), 5);
    bag.WriteProperty("CBHOVER", 0, 0);  // back to its default: no longer stored
    EXPECT_FALSE(bag.contains("cbhover"));
    EXPECT_EQ(bag.ReadProperty("cbhover", 7).toInt(), 7);
}
