#include <QBuffer>
#include <QFileInfo>
#include <QtEndian>
#include <cstring>

#include "DocumentFixture.h"
#include "card/CardPainter.h"
#include "document/CardFileCodec.h"
#include "platform/BitmapFile.h"
#include "platform/Cp936.h"
#include "platform/Units.h"

namespace {

// The layout of a card file written out field by field, independently of the codec.
struct Bytes {
    QByteArray b;
    Bytes& i16(int v) { uint16_t x = qToLittleEndian(uint16_t(int16_t(v))); b.append((const char*)&x, 2); return *this; }
    Bytes& i32(int64_t v) { uint32_t x = qToLittleEndian(uint32_t(v)); b.append((const char*)&x, 4); return *this; }
    Bytes& f32(float f) { uint32_t x; std::memcpy(&x, &f, 4); return i32(x); }
    Bytes& text(const QString& s) { QByteArray t = Cp936::Encode(s); i16(int(t.size())); b.append(t); return *this; }
    Bytes& bytes(const QByteArray& a) {
        if (a.isEmpty()) return i16(0);
        i16(1).i32(a.size()).i32(0);
        b.append(a);
        return *this;
    }
};

struct Rec {
    int kind = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, left = 0, top = 0, width = 0, height = 0;
    int borderWidth = 0, borderStyle = 0;
    uint32_t borderColor = 0;
    int backStyle = 0;
    uint32_t backColor = 0, foreColor = 0;
    QString fontName;
    float fontSize = 0;
    bool bold = false, italic = false, underline = false;
    int alignment = 0;
    QString caption;
    int fillStyle = 0;
    QByteArray picture, background;
    int shape = 0;
};

void Put(Bytes& out, const Rec& r) {
    out.text({}).i32(0).i16(r.kind).i16(0);
    for (float f : {r.x1, r.y1, r.x2, r.y2, r.left, r.top, r.width, r.height}) out.f32(f);
    out.i16(r.borderWidth).i32(r.borderStyle).i32(r.borderColor).i16(r.backStyle);
    out.i32(r.backColor).i32(r.foreColor);
    out.text(r.fontName).f32(r.fontSize).i16(r.bold ? -1 : 0).i16(r.italic ? -1 : 0).i16(r.underline ? -1 : 0);
    out.i32(r.alignment).text(r.caption).text({}).i16(r.fillStyle);
    out.bytes(r.picture).bytes(r.background).i16(r.shape).i16(0).text({});
}

}  // namespace

TEST_F(DocumentTest, WhiteStandardCardStartsWithTheKnownBytes) {
    for (int i = 0; i < 3; ++i) Make(ElementKind::ColorBlock);
    doc.BuildCardRecord();
    const QByteArray file = CardFileCodec::Write(doc.CurrentCard);
    const QByteArray head = QByteArray::fromHex("0300" "00789F45" "FFFF" "CD5C3F45" "FFFFFF00") + QByteArray(16, '\0');
    ASSERT_GE(file.size(), 42);
    EXPECT_EQ(file.left(32).toHex(' '), head.toHex(' '));
    // The element array header at offset 32: one dimension, four records, lower bound 0.
    EXPECT_EQ(file.mid(32, 10).toHex(' '), QByteArray::fromHex("0100" "04000000" "00000000").toHex(' '));
}

TEST_F(DocumentTest, EveryKindIsWrittenFieldByField) {
    Element* line = Make(ElementKind::Line);
    line->X1 = 150; line->Y1 = 300; line->X2 = 1500; line->Y2 = 330;
    line->BorderColor = 0x000000FF; line->BorderStyle = 2; line->BorderWidth = 3;
    Element* shape = Make(ElementKind::Shape);
    shape->Left = 300; shape->Top = 450; shape->Width = 600; shape->Height = 450; shape->FillStyle = 4;
    shape->BorderColor = 0x00FF0000; shape->BorderStyle = 1; shape->BorderWidth = 2; shape->BackColor = 0x0000FF00;
    shape->BackStyle = 1; shape->Shape = 2;
    Element* label = Make(ElementKind::TextLabel);
    label->Left = 1200; label->Top = 600; label->Width = 540; label->Height = 240;
    label->Caption = QStringLiteral("张三丰"); label->FontName = QStringLiteral("黑体"); label->FontSize = 12;
    label->FontBold = true; label->FontUnderline = true; label->ForeColor = 0x00102030; label->Alignment = 2;
    label->BackStyle = 1; label->BackColor = 0x00EEEEEE; label->BorderStyle = 1;
    label->LinkTimeout = 7;  // the kind comes from the array, not from this
    label->DataField = QStringLiteral("never written");
    Element* field = Make(ElementKind::SymbolField);
    field->Left = 150; field->Top = 1500; field->Width = 135; field->Height = 165; field->Caption = QStringLiteral("A");
    Element* pic = Make(ElementKind::Picture);
    pic->Left = 3000; pic->Top = 300; pic->Width = 900; pic->Height = 900; pic->BorderStyle = 1;
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(qRgb(1, 2, 3));
    pic->Picture = img;
    Element* block = Make(ElementKind::ColorBlock);
    block->Left = 4000; block->Top = 2000; block->Width = 300; block->Height = 300; block->BackColor = 0x00336699;
    Element* hidden = Make(ElementKind::TextLabel);  // cut to the element clipboard: not written
    hidden->Visible = false;
    card.BackColor = 0x00C0FFEE;

    doc.BuildCardRecord();
    const QByteArray file = CardFileCodec::Write(doc.CurrentCard);

    Bytes want;
    want.i16(6).f32(5103.0f).i16(-1).f32(3061.8f).i32(0x00C0FFEE).i32(0).i32(0).i32(0).i32(0);
    want.i16(1).i32(7).i32(0);
    Put(want, Rec{});
    Rec l; l.kind = 4; l.x1 = 150; l.y1 = 300; l.x2 = 1500; l.y2 = 330; l.borderColor = 0xFF; l.borderStyle = 2; l.borderWidth = 3;
    Put(want, l);
    Rec s; s.kind = 5; s.left = 300; s.top = 450; s.width = 600; s.height = 450; s.fillStyle = 4; s.borderColor = 0xFF0000;
    s.borderStyle = 1; s.borderWidth = 2; s.backColor = 0xFF00; s.backStyle = 1; s.shape = 2;
    Put(want, s);
    Rec t; t.kind = 2; t.left = 1200; t.top = 600; t.width = 540; t.height = 240; t.caption = QStringLiteral("张三丰");
    t.fontName = QStringLiteral("黑体"); t.fontSize = 12; t.bold = true; t.underline = true; t.foreColor = 0x102030;
    t.alignment = 2; t.backStyle = 1; t.backColor = 0xEEEEEE; t.borderStyle = 1;
    Put(want, t);
    Rec f; f.kind = 1; f.left = 150; f.top = 1500; f.width = 135; f.height = 165; f.caption = QStringLiteral("A");
    f.fontName = QStringLiteral("宋体"); f.fontSize = 9; f.backColor = 0xFFFFFF;
    Put(want, f);
    // A 2 x 2 bitmap: 54 header bytes and two rows of 8 bytes; then the 0 that ends the field.
    QByteArray bmp = QByteArray::fromHex("424D" "46000000" "00000000" "36000000" "28000000" "02000000" "02000000"
                                         "0100" "1800" "00000000" "10000000" "00000000" "00000000" "00000000" "00000000");
    bmp += QByteArray::fromHex("0302010302010000" "0302010302010000");
    Rec p; p.kind = 6; p.left = 3000; p.top = 300; p.width = 900; p.height = 900; p.picture = bmp + QByteArray(1, '\0');
    Put(want, p);
    Rec c; c.kind = 7; c.left = 4000; c.top = 2000; c.width = 300; c.height = 300; c.backColor = 0x336699;
    c.fontName = QStringLiteral("宋体"); c.fontSize = 9; c.backStyle = 1; c.foreColor = 0x80000008;
    c.background = QByteArray(1, '\0');  // no background picture: the lone 0 byte
    Put(want, c);
    EXPECT_EQ(file.toHex(' '), want.b.toHex(' '));
    // The label's caption: three characters, six bytes.
    EXPECT_EQ(Cp936::Encode(QStringLiteral("张三丰")).size(), 6);
}

TEST_F(DocumentTest, EmptyCardCarriesTheBackgroundInRecordZero) {
    QImage bg(17, 9, QImage::Format_RGB32);
    bg.fill(qRgb(9, 8, 7));
    card.OriginalPicture = bg;
    doc.BuildCardRecord();
    ASSERT_EQ(doc.CurrentCard.Elements.size(), 1u);
    EXPECT_EQ(doc.CurrentCard.ElementCount(), 0);
    const QByteArray field = doc.CurrentCard.Elements[0].Background;
    ASSERT_TRUE(field.endsWith('\0'));
    // At its own pixels: the card shows it stretched.
    const QImage back = BitmapFile::Decode(field.chopped(1));
    EXPECT_EQ(back.size(), QSize(17, 9));
    EXPECT_EQ(back.pixel(16, 8), qRgb(9, 8, 7));
}

TEST_F(DocumentTest, SavedWhileZoomedStoresZoomOneValues) {
    S.Zoomed = true;
    S.ZoomFactor = 1.5f;
    card.Width = 7654.5f;
    card.Height = 4592.7f;
    Element* line = Make(ElementKind::Line);
    line->X1 = 1500; line->Y1 = 300; line->X2 = 3000; line->Y2 = 300;
    Element* label = Make(ElementKind::TextLabel);
    label->Left = 450; label->Width = 1500; label->Height = 300; label->FontSize = 13.5f;
    S.DocumentSaved = false;
    ASSERT_TRUE(SaveTo(env.tempPath("zoomed.jvk")));
    const auto rec = CardFileCodec::Parse(ReadAll(env.tempPath("zoomed.jvk")));
    ASSERT_TRUE(rec);
    EXPECT_FLOAT_EQ(rec->Width, 5103.0f);
    EXPECT_FLOAT_EQ(rec->Height, 3061.8f);
    ASSERT_EQ(rec->Elements.size(), 3u);
    EXPECT_FLOAT_EQ(rec->Elements[1].X1, 1000);
    EXPECT_FLOAT_EQ(rec->Elements[1].Y1, 200);
    EXPECT_FLOAT_EQ(rec->Elements[1].X2, 2000);
    EXPECT_FLOAT_EQ(rec->Elements[1].Y2, 200);
    EXPECT_FLOAT_EQ(rec->Elements[2].Width, 1000);
    EXPECT_FLOAT_EQ(rec->Elements[2].Left, 300);
    EXPECT_FLOAT_EQ(rec->Elements[2].FontSize, 9);
}

TEST_F(DocumentTest, WriteReadWriteIsByteIdentical) {
    BuildSampleCard();
    ASSERT_TRUE(SaveTo(env.tempPath("one.jvk")));
    const QByteArray first = ReadAll(env.tempPath("one.jvk"));

    DesignerState S2;
    CardHooks hooks2;
    CardSurface card2{S2, hooks2};
    CardDocument doc2{S2, card2};
    ASSERT_TRUE(doc2.ReadCardFile(env.tempPath("one.jvk")));
    S2.DocumentSaved = false;
    AnswerFile(env.tempPath("two.jvk"));
    ASSERT_TRUE(doc2.SaveCardFile(true));
    const QByteArray second = ReadAll(env.tempPath("two.jvk"));
    ASSERT_EQ(second.size(), first.size());
    for (qsizetype i = 0; i < first.size(); ++i)
        if (first[i] != second[i]) FAIL() << "first difference at byte " << i;
}

TEST_F(DocumentTest, ReaderTakesTheOtherHeaderFormsToo) {
    BuildSampleCard();
    doc.BuildCardRecord();
    const QByteArray normal = CardFileCodec::Write(doc.CurrentCard);
    // The element array header with the lower bound first.
    QByteArray swapped = normal;
    swapped.replace(34, 8, QByteArray::fromHex("00000000") + normal.mid(34, 4));
    // An empty byte array written as one dimension of count 0 (record 0's Picture).
    QByteArray oneDim = normal;
    const int record0Picture = 42 + 2 + 42 + 10 + 8 + 2 + 10 + 4 + 2 + 2 + 2;
    ASSERT_EQ(oneDim.mid(record0Picture, 2), QByteArray(2, '\0'));
    oneDim.replace(record0Picture, 2, QByteArray::fromHex("0100" "00000000" "00000000"));
    for (const QByteArray& bytes : {swapped, oneDim}) {
        const auto rec = CardFileCodec::Parse(bytes);
        ASSERT_TRUE(rec);
        EXPECT_EQ(*rec, doc.CurrentCard);
    }
}

TEST_F(DocumentTest, ReadRebuildsInRecordOrderAndZoomsWhenZoomed) {
    BuildSampleCard();
    ASSERT_TRUE(SaveTo(env.tempPath("card.jvk")));
    Make(ElementKind::TextLabel);  // the card on screen changes; the read replaces it
    S.Zoomed = true;
    S.ZoomFactor = 1.5f;
    S.SingleSelected = true;
    S.DocumentSaved = false;
    doc.Undo.UndoSteps.resize(3);
    doc.Undo.UndoPosition = 2;
    ASSERT_TRUE(doc.ReadCardFile(env.tempPath("card.jvk")));
    EXPECT_EQ(card.LinCount, 1);
    EXPECT_EQ(card.ShapeCount, 1);
    EXPECT_EQ(card.LabelCount, 1);
    EXPECT_EQ(card.FieldCount, 1);
    EXPECT_EQ(card.ImgCount, 1);
    EXPECT_EQ(card.BoundImgCount, 1);
    ASSERT_EQ(card.ZOrderCount, 6);
    const QStringList order = {"Lin", "Shape", "Label", "Field", "Img", "BoundImg"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(card.ZOrderList[size_t(i)].Name, order[i]);
    EXPECT_EQ(S.SelectedElement, (ElementRef{ElementKind::ColorBlock, 1}));
    EXPECT_FALSE(S.SingleSelected);
    EXPECT_TRUE(S.DocumentSaved);
    EXPECT_EQ(doc.Undo.UndoPosition, 0);
    EXPECT_EQ(doc.Undo.UndoSteps.size(), 1u);
    EXPECT_EQ(S.CurrentFilePath, env.tempPath("card.jvk"));
    EXPECT_EQ(caption, S.AppTitle + " - " + env.tempPath("card.jvk"));
    EXPECT_FLOAT_EQ(card.Width, 5103.0f * 1.5f);
    EXPECT_FLOAT_EQ(card.Lin.At(1)->X2, 2250);
    EXPECT_FLOAT_EQ(card.Shape.At(1)->Width, 900);
    EXPECT_FLOAT_EQ(card.Label.At(1)->FontSize, 18);
    EXPECT_EQ(card.Label.At(1)->LinkTimeout, 2);
    EXPECT_TRUE(card.Label.At(1)->AutoSize);
    EXPECT_EQ(card.BoundImg.At(1)->BackColor, 0x00336699u);
    EXPECT_EQ(card.BoundImg.At(1)->BackStyle, 1);  // the template's
    EXPECT_EQ(card.Img.At(1)->Picture.size(), QSize(3, 2));
    EXPECT_EQ(card.Img.At(1)->Picture.pixel(1, 1), qRgb(200, 100, 50));
    EXPECT_EQ(card.Picture.size(), QSize(510, 306));  // the background at the zoomed size
    EXPECT_EQ(card.Label.At(2), nullptr);
}

// A background of another size than the card, partly transparent as a picture file may be,
// opens kept at its own pixels and opaque, as the writer stores it: the card looks the
// same after saving and opening it again, zoomed or not, and the opening is no change of it.
TEST_F(DocumentTest, AnOpenedBackgroundLooksTheSameAfterSavingAndOpeningAgain) {
    QImage bg(100, 60, QImage::Format_ARGB32);
    for (int y = 0; y < bg.height(); ++y)
        for (int x = 0; x < bg.width(); ++x) bg.setPixel(x, y, x < 50 ? qRgba(20, 120, 220, 255) : qRgba(200, 10, 10, 0));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(bg.save(&buffer, "PNG"));
    doc.BuildCardRecord();
    CardRecord rec = doc.CurrentCard;
    rec.BackColors[0] = 0x0000FF00;  // green, where a transparent part would show the card's colour
    rec.Elements.back().Background = png + QByteArray(1, '\0');
    WriteAll(env.tempPath("png.jvk"), CardFileCodec::Write(rec));
    for (const bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed);
        S.Zoomed = zoomed;
        S.ZoomFactor = zoomed ? 1.5f : 1.0f;
        ASSERT_TRUE(doc.ReadCardFile(env.tempPath("png.jvk")));
        EXPECT_TRUE(S.DocumentSaved);
        EXPECT_EQ(card.OriginalPicture.size(), QSize(100, 60));
        EXPECT_EQ(card.Picture.size(), Units::PixelSizeOf(card.Width, card.Height));
        const QImage first = CardPainter::Render(card);
        EXPECT_EQ(first.pixel(first.width() - 5, first.height() / 2), qRgb(255, 255, 255));
        EXPECT_EQ(first.pixel(5, first.height() / 2), qRgb(20, 120, 220));
        const QString again = env.tempPath(zoomed ? "zoomed.jvk" : "again.jvk");
        ASSERT_TRUE(SaveTo(again));
        ASSERT_TRUE(doc.ReadCardFile(again));
        EXPECT_EQ(CardPainter::Render(card), first);
    }
}

// A photo background is saved at the resolution it is kept at, 600 dpi over a 90 x 54 mm card,
// and opens with every pixel as it was, zoomed or not; the file stays within 10 MB.
TEST_F(DocumentTest, APhotoBackgroundKeepsEveryPixelThroughSaveAndOpen) {
    QImage photo(card.PicturePixelBound(), QImage::Format_RGB32);
    ASSERT_EQ(photo.size(), QSize(2126, 1276));
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x ^ y) % 256));
    card.SetBackground(photo, BackgroundFit::Stretch);
    for (const bool zoomed : {false, true}) {
        SCOPED_TRACE(zoomed);
        if (zoomed) card.ZoomIn_Click();
        const QString path = env.tempPath(zoomed ? "zoomed.jvk" : "photo.jvk");
        ASSERT_TRUE(SaveTo(path));
        EXPECT_LE(QFileInfo(path).size(), 10'000'000);
        card.ClearBackground();
        ASSERT_TRUE(doc.ReadCardFile(path));
        EXPECT_EQ(card.OriginalPicture, photo);
        EXPECT_EQ(card.Picture.size(), Units::PixelSizeOf(card.Width, card.Height));
    }
}

TEST_F(DocumentTest, LabelComesOutTheSizeOfItsCaption) {
    Element* label = Make(ElementKind::TextLabel);
    label->Caption = QStringLiteral("很长的一行文字");
    label->Width = 30;
    label->Height = 30;
    S.DocumentSaved = false;
    ASSERT_TRUE(SaveTo(env.tempPath("fit.jvk")));
    ASSERT_TRUE(doc.ReadCardFile(env.tempPath("fit.jvk")));
    Element expected = *card.Label.At(1);
    expected.FitToCaption();
    EXPECT_GT(card.Label.At(1)->Width, 30);
    EXPECT_FLOAT_EQ(card.Label.At(1)->Width, expected.Width);
}

TEST_F(DocumentTest, BackColourSlotsOneToFourSurviveAReadAndASave) {
    Make(ElementKind::Line);
    doc.BuildCardRecord();
    CardRecord rec = doc.CurrentCard;
    rec.BackColors = {0x00ABCDEF, 1, 2, 3, 4};
    WriteAll(env.tempPath("slots.jvk"), CardFileCodec::Write(rec));
    ASSERT_TRUE(doc.ReadCardFile(env.tempPath("slots.jvk")));
    EXPECT_EQ(card.BackColor, 0x00ABCDEFu);
    card.BackColor = 0x00FFFFFF;
    doc.BuildCardRecord();
    const std::array<OleColor, 5> want = {0x00FFFFFF, 1, 2, 3, 4};
    EXPECT_EQ(doc.CurrentCard.BackColors, want);
    EXPECT_TRUE(doc.CurrentCard.Visible);
}

// Pictures are encoded and decoded side by side: every record must still get its own picture's
// bytes, in its own place, and the card must open with each picture where it was.
TEST_F(DocumentTest, ManyPicturesKeepTheirOwnBytesAndPlaces) {
    std::vector<QImage> images;
    for (int i = 0; i < 13; ++i) {
        QImage img(7 + i, 5 + (i % 4), QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(i * 19, x * 9, y * 31));
        images.push_back(img);
        Element* pic = Make(ElementKind::Picture);
        pic->Picture = img;
        pic->Left = float(100 * i);
    }
    // One picture changed after a first record: only it is encoded again.
    doc.BuildCardRecord();
    images[4].setPixel(0, 0, qRgb(1, 2, 3));
    card.Img.At(5)->Picture = images[4];
    doc.BuildCardRecord();
    std::vector<QByteArray> fields;
    for (const ElementRecord& r : doc.CurrentCard.Elements)
        if (r.Kind == int16_t(ElementKind::Picture)) fields.push_back(r.Picture);
    ASSERT_EQ(fields.size(), images.size());
    for (size_t i = 0; i < images.size(); ++i)
        EXPECT_EQ(fields[i], CardFileCodec::PictureField(images[i])) << "picture " << i;
    EXPECT_EQ(CardFileCodec::PictureFields(images), fields);

    const std::optional<CardFileCodec::CheckedCard> read = CardFileCodec::Check(CardFileCodec::Write(doc.CurrentCard));
    ASSERT_TRUE(read);
    size_t k = 0;
    for (size_t i = 0; i < read->Record.Elements.size(); ++i)
        if (read->Record.Elements[i].Kind == int16_t(ElementKind::Picture)) {
            ASSERT_LT(k, images.size());
            EXPECT_EQ(read->Pictures[i], images[k]) << "record " << i;
            ++k;
        }
    EXPECT_EQ(k, images.size());
}
