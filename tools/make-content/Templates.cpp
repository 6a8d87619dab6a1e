#include "Templates.h"

#include "Pictures.h"
#include "platform/Units.h"

CardBuilder::CardBuilder(bool portrait, OleColor back) : card_(state_, hooks_) {
    card_.Width = portrait ? DefaultCardHeight : DefaultCardWidth;
    card_.Height = portrait ? DefaultCardWidth : DefaultCardHeight;
    card_.BackColor = back;
}

Element& CardBuilder::Add(ElementKind kind) {
    Element* e = card_.LoadNext(kind);
    e->Tag = QStringLiteral("0");
    e->Visible = true;
    state_.SelectedElement = e->Ref();
    card_.AddToZOrderList();
    return *e;
}

Element& CardBuilder::Text(const QString& caption, float left, float top, float size, OleColor color,
                           const QString& font, bool bold, int32_t align, float width) {
    Element& e = Add(ElementKind::TextLabel);
    e.LinkTimeout = 2;
    e.Caption = caption;
    e.Left = left;
    e.Top = top;
    e.FontSize = size;
    e.FontName = font;
    e.FontBold = bold;
    e.ForeColor = color;
    e.BackStyle = 0;
    e.Alignment = align;
    // Cards are read back with every label sized to its text, so a centred or right-aligned
    // line is placed by its fitted width rather than stretched across a box.
    e.AutoSize = true;
    e.FitToCaption();
    if (width > 0 && align == 2) e.Left = left + (width - e.Width) / 2;
    if (width > 0 && align == 1) e.Left = left + width - e.Width;
    return e;
}

Element& CardBuilder::Symbol(const QString& symbol, float left, float top, float size, OleColor color) {
    Element& e = Add(ElementKind::SymbolField);
    e.LinkTimeout = 1;
    e.Caption = symbol;
    e.Left = left;
    e.Top = top;
    e.FontSize = size;
    e.ForeColor = color;
    e.AutoSize = true;
    e.FitToCaption();
    return e;
}

Element& CardBuilder::Line(float x1, float y1, float x2, float y2, OleColor color, int16_t width, int32_t style) {
    Element& e = Add(ElementKind::Line);
    e.X1 = x1;
    e.Y1 = y1;
    e.X2 = x2;
    e.Y2 = y2;
    e.BorderColor = color;
    e.BorderWidth = width;
    e.BorderStyle = style;
    return e;
}

Element& CardBuilder::Shape(int16_t kind, float left, float top, float width, float height, OleColor border,
                            OleColor fill, bool filled, int16_t borderWidth, int32_t borderStyle) {
    Element& e = Add(ElementKind::Shape);
    e.Shape = kind;
    e.Left = left;
    e.Top = top;
    e.Width = width;
    e.Height = height;
    e.BorderColor = border;
    e.BorderWidth = borderWidth;
    e.BorderStyle = borderStyle;
    e.BackColor = fill;
    e.BackStyle = filled ? 1 : 0;
    return e;
}

Element& CardBuilder::Block(float left, float top, float width, float height, OleColor color) {
    Element& e = Add(ElementKind::ColorBlock);
    e.LinkTimeout = 7;
    e.Caption = QStringLiteral(" ");
    e.FontName = QStringLiteral("宋体");
    e.FontSize = 10;
    e.Left = left;
    e.Top = top;
    e.Width = width;
    e.Height = height;
    e.BackColor = color;
    return e;
}

Element& CardBuilder::Picture(float left, float top, float width, float height, const QImage& image) {
    Element& e = Add(ElementKind::Picture);
    e.Left = left;
    e.Top = top;
    e.Width = width;
    e.Height = height;
    e.Picture = image;
    return e;
}

void CardBuilder::Background(const QImage& image) {
    card_.Picture = image;
    card_.OriginalPicture = image;
}

namespace {

using Ole::RGB;
constexpr OleColor Black = 0, White = 0x00FFFFFF;
const QString Hei = QStringLiteral("黑体");
const QString Song = QStringLiteral("宋体");
const QString Kai = QStringLiteral("楷体");

QSize PxOf(const CardBuilder& b) {
    return QSize(int(b.W() / Units::TwipsPerPixel + 0.5f), int(b.H() / Units::TwipsPerPixel + 0.5f));
}

// Address lines at the foot of a landscape card.
void ContactLines(CardBuilder& b, float left, float top, OleColor color, const QStringList& lines, float size = 7.5f) {
    for (int i = 0; i < lines.size(); ++i) b.Text(lines[i], left, top + i * 200, size, color, Song);
}

void BusinessClassic(CardBuilder& b) {
    b.Block(0, 0, 220, b.H(), RGB(0x1F, 0x3A, 0x68));
    b.Picture(480, 360, 600, 600, Pictures::Emblem(64, QColor(0x1F, 0x3A, 0x68), 0));
    b.Text("华信达商贸有限公司", 1230, 480, 12, RGB(0x1F, 0x3A, 0x68), Hei, true);
    b.Text("HUAXINDA TRADING CO., LTD.", 1240, 800, 6.5f, RGB(0x55, 0x60, 0x70), QStringLiteral("Arial"));
    b.Text("张明远", 480, 1350, 18, Black, Hei, true);
    b.Text("总经理  General Manager", 1900, 1560, 8, RGB(0x40, 0x40, 0x40), Song);
    b.Line(480, 2050, 4700, 2050, RGB(0x1F, 0x3A, 0x68), 1);
    ContactLines(b, 480, 2170, RGB(0x30, 0x30, 0x30),
                 {"手机: 138 0000 1234    电话: 0571-8800 1234", "地址: 杭州市西湖区文三路 88 号华信大厦 12 楼",
                  "邮箱: zhangmy@huaxinda.example"});
}

void BusinessCorner(CardBuilder& b) {
    b.Background(Pictures::Corner(PxOf(b), QColor(255, 255, 255), QColor(0xB3, 0x1B, 0x1B), false));
    b.Text("李思琪", 420, 520, 20, RGB(0x22, 0x22, 0x22), Kai, true);
    b.Text("市场部经理", 420, 1100, 9, RGB(0xB3, 0x1B, 0x1B), Hei);
    b.Line(420, 1450, 2600, 1450, RGB(0xB3, 0x1B, 0x1B), 2);
    b.Text("鼎盛国际贸易集团", 420, 1620, 10, Black, Hei, true);
    ContactLines(b, 420, 2050, RGB(0x40, 0x40, 0x40),
                 {"电话: 021-6200 5678", "手机: 139 0000 5678", "上海市浦东新区世纪大道 100 号"}, 7);
    b.Symbol("★", 4300, 2500, 12, White);
}

void BusinessPortrait(CardBuilder& b) {
    b.Block(0, 0, b.W(), 1300, RGB(0x2B, 0x2F, 0x36));
    b.Picture(1130, 300, 800, 800, Pictures::Emblem(64, QColor(0xC9, 0x9A, 0x2E), 2));
    b.Text("王建国", 0, 1700, 18, Black, Hei, true, 2, b.W());
    b.Text("董事长", 0, 2250, 9, RGB(0x80, 0x60, 0x20), Song, false, 2, b.W());
    b.Line(600, 2750, b.W() - 600, 2750, RGB(0xC9, 0x9A, 0x2E), 1);
    b.Text("金石投资管理有限公司", 0, 2950, 9, RGB(0x2B, 0x2F, 0x36), Hei, true, 2, b.W());
    const QStringList lines = {"电话: 010-8500 1111", "手机: 136 0000 1111", "北京市朝阳区建国路 8 号", "www.jinshi.example"};
    for (int i = 0; i < lines.size(); ++i) b.Text(lines[i], 0, 3500 + i * 260, 7, RGB(0x40, 0x40, 0x40), Song, false, 2, b.W());
}

void EducationBlue(CardBuilder& b) {
    b.Background(Pictures::Waves(PxOf(b), QColor(0xFA, 0xFC, 0xFF), QColor(0x2C, 0x6F, 0xB5), 3));
    b.Picture(380, 330, 560, 560, Pictures::Emblem(64, QColor(0x2C, 0x6F, 0xB5), 3));
    b.Text("蓝海教育培训中心", 1060, 420, 12, RGB(0x2C, 0x6F, 0xB5), Hei, true);
    b.Text("陈晓燕", 1060, 1000, 16, Black, Kai, true);
    b.Text("英语教研组长 / 高级讲师", 2450, 1150, 7.5f, RGB(0x50, 0x50, 0x50), Song);
    ContactLines(b, 1060, 1650, RGB(0x20, 0x30, 0x50),
                 {"电话: 0755-2600 3344", "手机: 137 0000 3344", "深圳市南山区学府路 66 号"}, 7.5f);
}

void EducationGreen(CardBuilder& b) {
    b.Background(Pictures::Gradient(PxOf(b), QColor(0xF1, 0xFA, 0xEE), QColor(0x9C, 0xCF, 0x8A), 90));
    b.Shape(2, 350, 350, 700, 700, RGB(0x3E, 0x8E, 0x41), RGB(0xFF, 0xFF, 0xFF), true, 3);
    b.Symbol("✎", 520, 500, 20, RGB(0x3E, 0x8E, 0x41));
    b.Text("刘洋", 1300, 450, 18, Black, Hei, true);
    b.Text("数学老师  小学部", 2400, 650, 8, RGB(0x3E, 0x8E, 0x41), Song);
    b.Text("启明星实验学校", 1300, 1150, 11, RGB(0x2E, 0x5E, 0x30), Kai, true);
    b.Line(1300, 1650, 4700, 1650, RGB(0x3E, 0x8E, 0x41), 1, 2);
    ContactLines(b, 1300, 1800, RGB(0x30, 0x30, 0x30),
                 {"办公室: 027-8700 2233", "手机: 135 0000 2233", "武汉市洪山区珞喻路 12 号"}, 7.5f);
}

void EducationPortrait(CardBuilder& b) {
    b.Background(Pictures::Corner(PxOf(b), QColor(0xFF, 0xFD, 0xF6), QColor(0xC9, 0x9A, 0x2E), true));
    b.Text("赵静", 0, 1900, 18, Black, Kai, true, 2, b.W());
    b.Text("美术指导", 0, 2450, 9, RGB(0x90, 0x70, 0x20), Song, false, 2, b.W());
    b.Shape(4, 500, 2950, b.W() - 1000, 40, RGB(0xC9, 0x9A, 0x2E), RGB(0xC9, 0x9A, 0x2E), true);
    b.Text("墨香书画艺术学校", 0, 3200, 9, RGB(0x40, 0x30, 0x10), Hei, true, 2, b.W());
    const QStringList lines = {"电话: 0571-8600 7788", "杭州市上城区南山路 20 号"};
    for (int i = 0; i < lines.size(); ++i) b.Text(lines[i], 0, 3750 + i * 260, 7, RGB(0x50, 0x50, 0x50), Song, false, 2, b.W());
}

void RestaurantWarm(CardBuilder& b) {
    b.Background(Pictures::Gradient(PxOf(b), QColor(0xFF, 0xF6, 0xE5), QColor(0xF3, 0xB7, 0x6B), 200));
    b.Text("味之源", 400, 380, 24, RGB(0x8B, 0x2E, 0x16), Kai, true);
    b.Text("私房菜馆", 2300, 700, 10, RGB(0x8B, 0x2E, 0x16), Hei);
    b.Shape(0, 400, 1300, 4300, 20, RGB(0x8B, 0x2E, 0x16), RGB(0x8B, 0x2E, 0x16), true);
    b.Text("孙大厨  主理人", 400, 1500, 11, Black, Hei, true);
    ContactLines(b, 400, 2000, RGB(0x50, 0x30, 0x20),
                 {"订餐热线: 028-8600 9900", "成都市锦江区春熙路 18 号", "营业时间: 11:00-22:00"}, 7.5f);
    b.Symbol("♨", 4200, 2200, 16, RGB(0x8B, 0x2E, 0x16));
}

void RestaurantDark(CardBuilder& b) {
    b.Background(Pictures::Gradient(PxOf(b), QColor(0x10, 0x1A, 0x33), QColor(0x2F, 0x4B, 0x7C), 60));
    b.Shape(3, 3650, 650, 1000, 1000, RGB(0xE8, 0xC5, 0x6A), RGB(0xE8, 0xC5, 0x6A), false, 2);
    b.Symbol("☕", 3900, 850, 20, RGB(0xE8, 0xC5, 0x6A));
    b.Text("星巴咖啡馆", 450, 500, 16, RGB(0xE8, 0xC5, 0x6A), Hei, true);
    b.Text("STAR COFFEE HOUSE", 460, 1000, 7, White, QStringLiteral("Arial"));
    b.Text("周小凡  店长", 450, 1550, 10, White, Song, true);
    ContactLines(b, 450, 2050, RGB(0xD0, 0xD8, 0xE8), {"电话: 0592-5100 8080", "厦门市思明区中山路 99 号"}, 7.5f);
}

void RestaurantPortrait(CardBuilder& b) {
    b.Block(0, 0, b.W(), b.H() * 0.45f, RGB(0x3B, 0x6E, 0x3B));
    b.Text("绿野", 0, 700, 26, White, Kai, true, 2, b.W());
    b.Text("素食餐厅", 0, 1550, 9, White, Hei, false, 2, b.W());
    b.Text("吴敏", 0, 2650, 14, Black, Hei, true, 2, b.W());
    b.Text("经理", 0, 3150, 8, RGB(0x3B, 0x6E, 0x3B), Song, false, 2, b.W());
    const QStringList lines = {"电话: 020-3800 6611", "广州市天河区体育西路 6 号"};
    for (int i = 0; i < lines.size(); ++i) b.Text(lines[i], 0, 3900 + i * 260, 7, RGB(0x40, 0x40, 0x40), Song, false, 2, b.W());
}

void TechDots(CardBuilder& b) {
    b.Background(Pictures::Dots(PxOf(b), QColor(0xFF, 0xFF, 0xFF), QColor(0x1F, 0x7A, 0x8C), 10));
    b.Picture(3900, 300, 800, 800, Pictures::Emblem(64, QColor(0x1F, 0x7A, 0x8C), 1));
    b.Text("云启科技有限公司", 400, 400, 12, RGB(0x1F, 0x7A, 0x8C), Hei, true);
    b.Text("CLOUDSTART TECHNOLOGY", 410, 750, 6.5f, RGB(0x60, 0x60, 0x60), QStringLiteral("Arial"));
    b.Text("郑海涛", 400, 1250, 16, Black, Hei, true);
    b.Text("首席技术官 CTO", 1900, 1420, 8, RGB(0x1F, 0x7A, 0x8C), Song);
    b.Block(400, 1950, 60, 800, RGB(0x1F, 0x7A, 0x8C));
    ContactLines(b, 600, 1950, RGB(0x30, 0x30, 0x30),
                 {"手机: 186 0000 7777", "邮箱: zht@cloudstart.example", "南京市鼓楼区中山北路 200 号"}, 7.5f);
}

void TechStripes(CardBuilder& b) {
    b.Background(Pictures::Stripes(PxOf(b), QColor(0xF8, 0xF8, 0xF8), QColor(0xE4, 0xE8, 0xEE), 9));
    b.Block(0, 2600, b.W(), 462, RGB(0x4A, 0x3A, 0x8C));
    b.Text("黄子墨", 500, 600, 18, RGB(0x4A, 0x3A, 0x8C), Hei, true);
    b.Text("软件工程师", 500, 1200, 9, RGB(0x40, 0x40, 0x40), Song);
    b.Text("数码方舟信息技术", 500, 1650, 10, Black, Hei, true);
    b.Text("手机 188 0000 4567   ·   www.ark.example", 500, 2720, 7.5f, White, Song);
    b.Shape(5, 3900, 600, 700, 700, RGB(0x4A, 0x3A, 0x8C), White, false, 2);
    b.Symbol("◆", 4080, 760, 16, RGB(0x4A, 0x3A, 0x8C));
}

void TechPortrait(CardBuilder& b) {
    b.Background(Pictures::Gradient(PxOf(b), QColor(0xF6, 0xF0, 0xFA), QColor(0xB9, 0x9B, 0xD3), 315));
    b.Picture(1080, 500, 900, 900, Pictures::Emblem(64, QColor(0x6A, 0x3D, 0x9A), 0));
    b.Text("林若溪", 0, 1800, 16, Black, Hei, true, 2, b.W());
    b.Text("产品设计师", 0, 2320, 8.5f, RGB(0x6A, 0x3D, 0x9A), Song, false, 2, b.W());
    b.Line(700, 2800, b.W() - 700, 2800, RGB(0x6A, 0x3D, 0x9A), 1, 3);
    b.Text("紫藤互动设计工作室", 0, 3000, 9, RGB(0x40, 0x20, 0x60), Hei, true, 2, b.W());
    const QStringList lines = {"手机: 159 0000 8899", "邮箱: lin@ziteng.example"};
    for (int i = 0; i < lines.size(); ++i) b.Text(lines[i], 0, 3550 + i * 260, 7, RGB(0x40, 0x40, 0x40), Song, false, 2, b.W());
}

}  // namespace

std::vector<TemplateDesign> TemplateDesigns() {
    return {
        {"商务", "经典商务", BusinessClassic},       {"商务", "红角", BusinessCorner},
        {"商务", "竖版金石", BusinessPortrait, true}, {"教育", "海浪", EducationBlue},
        {"教育", "绿色课堂", EducationGreen},         {"教育", "竖版书画", EducationPortrait, true},
        {"餐饮", "暖色菜馆", RestaurantWarm},         {"餐饮", "咖啡馆", RestaurantDark},
        {"餐饮", "竖版素食", RestaurantPortrait, true}, {"科技", "点阵", TechDots},
        {"科技", "条纹", TechStripes},               {"科技", "竖版设计", TechPortrait, true},
    };
}
