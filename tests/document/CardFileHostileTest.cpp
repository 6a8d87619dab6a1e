#include <QBuffer>
#include <QtEndian>
#include <cstring>

#include "DocumentFixture.h"
#include "document/CardFileCodec.h"
#include "platform/BitmapFile.h"
#include "support/HostilePictures.h"
#include "support/PeakMemory.h"

namespace {

// What the card on screen looks like, to tell that a failed read left it alone.
QString Describe(const CardSurface& card, const DesignerState& S) {
    QString out = QStringLiteral("%1x%2 #%3 z%4 path=%5 saved=%6;")
                      .arg(card.Width).arg(card.Height).arg(card.BackColor).arg(card.ZOrderCount)
                      .arg(S.CurrentFilePath).arg(S.DocumentSaved);
    for (const Element* e : card.ElementsInZOrder())
        out += QStringLiteral("%1(%2) %3,%4 %5;").arg(e->Name()).arg(e->Index).arg(e->Left).arg(e->Top).arg(e->Caption);
    return out;
}

void PutI32(QByteArray& b, int at, int32_t v) {
    v = qToLittleEndian(v);
    b.replace(at, 4, QByteArray(reinterpret_cast<const char*>(&v), 4));
}
void PutI16(QByteArray& b, int at, int16_t v) {
    v = qToLittleEndian(v);
    b.replace(at, 2, QByteArray(reinterpret_cast<const char*>(&v), 2));
}
QByteArray Png(const QImage& img) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

}  // namespace

class HostileFiles : public DocumentTest {
protected:
    QByteArray valid;
    QString screenBefore;
    int pictureRecordAt = 0;  // offset of the picture record

    void SetUp() override {
        DocumentTest::SetUp();
        // The file: one label and one picture.
        Element* label = Make(ElementKind::TextLabel);
        label->Caption = QStringLiteral("名片");
        Element* pic = Make(ElementKind::Picture);
        QImage img(4, 3, QImage::Format_RGB32);
        img.fill(Qt::red);
        pic->Picture = img;
        doc.BuildCardRecord();
        valid = CardFileCodec::Write(doc.CurrentCard);
        // The card on screen: something else, titled, unsaved.
        card.UnloadAllElements();
        card.ClearZOrderList();
        card.LabelCount = card.ImgCount = 0;
        Element* keep = Make(ElementKind::TextLabel);
        keep->Caption = QStringLiteral("屏幕上的名片");
        keep->Left = 777;
        card.BackColor = 0x00123456;
        S.CurrentFilePath = QStringLiteral("/cards/mine.jvk");
        S.DocumentSaved = false;
        doc.Undo.UndoSteps.resize(2);
        doc.Undo.UndoPosition = 1;
        screenBefore = Describe(card, S);
    }

    // Reads the bytes as a file and checks that it was turned away with a message, card untouched.
    void ExpectRejected(const QByteArray& bytes, const QString& label) {
        SCOPED_TRACE(label.toStdString());
        const QString path = env.tempPath("hostile.jvk");
        WriteAll(path, bytes);
        const size_t asked = env.asked().size();
        EXPECT_FALSE(CardFileCodec::Check(bytes));
        EXPECT_FALSE(doc.ReadCardFile(path));
        EXPECT_EQ(Describe(card, S), screenBefore);
        EXPECT_EQ(doc.Undo.UndoPosition, 1);
        ASSERT_EQ(env.asked().size(), asked + 1);
        EXPECT_EQ(env.asked().back().title, "提示!");
        EXPECT_TRUE(env.asked().back().text.contains(path));
    }

    // The valid file with its picture record holding each of `pictures` in turn, one record each.
    QByteArray WithPictures(const std::vector<QByteArray>& pictures) const {
        CardRecord rec = *CardFileCodec::Parse(valid);
        const ElementRecord picture = rec.Elements.back();
        rec.Elements.pop_back();
        for (const QByteArray& p : pictures) {
            rec.Elements.push_back(picture);
            rec.Elements.back().Picture = p + '\0';
        }
        return CardFileCodec::Write(rec);
    }
};

TEST_F(HostileFiles, TheValidFileReads) { EXPECT_TRUE(CardFileCodec::Check(valid)); }

TEST_F(HostileFiles, TruncatedAnywhereIsRejected) {
    // Every length short of the whole file cuts some field: every field boundary and inside each.
    for (int n = 0; n < valid.size(); ++n) {
        if (CardFileCodec::Check(valid.left(n))) ADD_FAILURE() << "a file cut at " << n << " was read";
    }
    for (int n : {0, 1, 2, 31, 32, 41, 42, 43, int(valid.size()) / 2, int(valid.size()) - 1})
        ExpectRejected(valid.left(n), QStringLiteral("cut at %1").arg(n));
}

TEST_F(HostileFiles, DamagedHeadersAndFieldsAreRejected) {
    struct Case { const char* what; std::function<void(QByteArray&)> damage; };
    const Case kCases[] = {
        {"huge record count", [](QByteArray& b) { PutI32(b, 34, 0x7FFFFFFF); }},
        {"more records than bytes", [](QByteArray& b) { PutI32(b, 34, 40); }},
        {"negative record count", [](QByteArray& b) { PutI32(b, 34, -5); }},
        {"two dimensions", [](QByteArray& b) { PutI16(b, 32, 2); }},
        {"negative dimensions", [](QByteArray& b) { PutI16(b, 32, -1); }},
        {"count and bound both set", [](QByteArray& b) { PutI32(b, 38, 3); }},
        {"text longer than the file", [](QByteArray& b) { PutI16(b, 42, int16_t(0xFFFF)); }},
        {"text one byte past the end", [](QByteArray& b) { PutI16(b, 42, int16_t(b.size() - 44 + 1)); }},
        {"card width not a number", [](QByteArray& b) { PutI32(b, 2, 0x7FC00000); }},
        {"card width infinite", [](QByteArray& b) { PutI32(b, 2, 0x7F800000); }},
        {"card of negative height", [](QByteArray& b) { b[11] = char(0xC5); }},
        {"card of no width", [](QByteArray& b) { PutI32(b, 2, 0); }},
    };
    for (const Case& c : kCases) {
        QByteArray b = valid;
        c.damage(b);
        ExpectRejected(b, QString::fromLatin1(c.what));
    }
}

TEST_F(HostileFiles, PicturesThatAreNoPicturesAreRejected) {
    // The picture record is the last; its Picture field is the only large byte array.
    const qsizetype bm = valid.lastIndexOf("BM");
    ASSERT_GT(bm, 0);
    struct Case { const char* what; std::function<void(QByteArray&)> damage; };
    const Case kCases[] = {
        {"text in place of a bitmap", [bm](QByteArray& b) { b.replace(bm, 8, "hello!!!"); }},
        {"PNG signature and nothing after", [bm](QByteArray& b) { b.replace(bm, 8, "\x89PNG\r\n\x1a\n"); }},
        {"bitmap wider than its bytes", [bm](QByteArray& b) { PutI32(b, int(bm + 18), 100000); }},
        {"bitmap of huge area", [bm](QByteArray& b) { PutI32(b, int(bm + 18), 30000); PutI32(b, int(bm + 22), 30000); }},
        {"bitmap of 0 bits a pixel", [bm](QByteArray& b) { PutI16(b, int(bm + 28), 0); }},
        {"bitmap data offset past the end", [bm](QByteArray& b) { PutI32(b, int(bm + 10), 0x7FFFFFF0); }},
        {"picture array longer than the file", [bm](QByteArray& b) { PutI32(b, int(bm - 8), 0x7FFFFFF0); }},
    };
    for (const Case& c : kCases) {
        QByteArray b = valid;
        c.damage(b);
        ExpectRejected(b, QString::fromLatin1(c.what));
    }
}

TEST_F(HostileFiles, UnknownKindsAndLoneZeroPicturesAreNoDamage) {
    DesignerState S2;
    CardHooks h2;
    CardSurface c2{S2, h2};
    CardDocument d2{S2, c2};
    d2.CurrentCard = CardRecord{};
    CardRecord rec = *CardFileCodec::Parse(valid);
    rec.Elements[1].Kind = 3;         // no such kind: nothing is built for it
    rec.Elements[2].Picture = QByteArray(1, '\0');  // a picture that could not be saved
    const QString path = env.tempPath("odd.jvk");
    WriteAll(path, CardFileCodec::Write(rec));
    ASSERT_TRUE(d2.ReadCardFile(path));
    EXPECT_EQ(c2.ZOrderCount, 1);
    EXPECT_EQ(c2.LabelCount, 0);
    ASSERT_TRUE(c2.Img.At(1));
    EXPECT_EQ(c2.Img.At(1)->Picture.size(), QSize(128, 128));  // the template's picture stays
}

TEST_F(HostileFiles, AFileThatCannotBeOpenedChangesNothing) {
    ExpectRejected(QByteArray(), QStringLiteral("empty"));
    EXPECT_FALSE(doc.ReadCardFile(env.tempPath("no-such-file.jvk")));
    EXPECT_EQ(Describe(card, S), screenBefore);
}

TEST_F(HostileFiles, ACardBeyondTheSizeDialogIsRejectedBeforeTheCardGoes) {
    // A small file of a card 10^6 twips a side with a 2 x 2 background: opening it would stretch
    // the background to 66,667 pixels a side after the card on screen was already unloaded.
    const QByteArray huge = ReadAll(QStringLiteral(VEXMORA_DOCUMENT_FIXTURES "/huge-card.jvk"));
    ASSERT_FALSE(huge.isEmpty());
    ASSERT_FALSE(CardFileCodec::Check(huge));  // before anything that would allocate it
    ExpectRejected(huge, QStringLiteral("huge card"));

    // One tenth of a millimetre more than the size dialog makes is refused; the largest card it
    // makes opens, its background stretched.
    struct Case { float tenths; bool reads; };
    for (const Case& c : {Case{10000, false}, Case{9999, true}}) {
        SCOPED_TRACE(c.tenths);
        const float width = float(c.tenths * 5.67), height = 3061.8f;
        QByteArray bytes = huge;  // the writer keeps to the limit, so the sizes are put in by hand
        bytes.replace(2, 4, QByteArray(reinterpret_cast<const char*>(&width), 4));
        bytes.replace(8, 4, QByteArray(reinterpret_cast<const char*>(&height), 4));
        if (!c.reads) {
            ExpectRejected(bytes, QStringLiteral("10000 tenths"));
            continue;
        }
        const QString path = env.tempPath("largest.jvk");
        WriteAll(path, bytes);
        ASSERT_TRUE(doc.ReadCardFile(path));
        EXPECT_EQ(card.Width, width);
        EXPECT_EQ(card.Picture.size(), QSize(3780, 204));
    }
}

TEST_F(HostileFiles, AScanHeavyPictureGetsTheDamagedFileMessage) {
    // Fifty kilobytes of scans that hold nothing, each of which a decoder would walk in full.
    ExpectRejected(WithPictures({HostilePictures::ProgressiveJpeg(5000, 8, QByteArray())}), QStringLiteral("scans"));
    ASSERT_FALSE(env.asked().empty());
    EXPECT_TRUE(env.asked().back().text.endsWith(QStringLiteral(" : 文件已损坏或不是名片文件.")));
}

TEST_F(HostileFiles, PicturesOverTheBudgetTogetherAreRefusedBeforeAnyIsDecoded) {
    // A first picture whose header is sound and whose data is not, then four whose headers alone
    // fill the budget: the card is refused for the total, so the first one was never decoded.
    QByteArray broken = Png(QImage(4, 3, QImage::Format_RGB32));
    broken[broken.indexOf("IDAT") + 6] ^= 0x55;
    QImage big(4096, 4096, QImage::Format_Mono);
    big.fill(0);
    const QByteArray bigPng = Png(big);
    ASSERT_LT(bigPng.size(), 100000);
    const QByteArray bytes = WithPictures({broken, bigPng, bigPng, bigPng, bigPng});
    QString why;
    EXPECT_FALSE(CardFileCodec::Check(bytes, &why));
    EXPECT_EQ(why, QStringLiteral("the pictures of the card take too much memory"));
    ExpectRejected(bytes, QStringLiteral("over the budget"));
}

TEST_F(HostileFiles, PaddingAfterAPictureIsDroppedUnread) {
    // Ten one-pixel pictures, each field padded with 24 MB of zero bytes that the file holds as a
    // hole: opened, the card keeps each picture and its closing byte alone; with its last picture
    // damaged, it is refused. Either way the padding never comes into memory.
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::blue);
    const QByteArray picture = BitmapFile::Encode(pixel);
    QByteArray damaged = picture;
    damaged[0] = 'X';  // no picture's signature
    const qint64 pad = qint64(24) << 20;
    struct Case { const char* what; QByteArray last; bool opens; };
    for (const Case& c : {Case{"damaged", damaged, false}, Case{"sound", picture, true}}) {
        SCOPED_TRACE(c.what);
        std::vector<QByteArray> pictures(9, picture);
        pictures.push_back(c.last);
        const QByteArray small = WithPictures(pictures);
        const QString path = env.tempPath("padded.jvk");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Each field's count (8 bytes before its bytes) grows by the padding, which is skipped over.
        const QByteArray tail = picture.mid(2);  // the same in the damaged picture
        qsizetype from = 0;
        for (qsizetype at = small.indexOf(tail); at >= 0; at = small.indexOf(tail, at + 1)) {
            const qsizetype start = at - 2, end = start + picture.size() + 1;
            QByteArray chunk = small.mid(from, end - from);
            PutI32(chunk, int(start - 8 - from), int32_t(picture.size() + 1 + pad));
            ASSERT_EQ(f.write(chunk), chunk.size());
            ASSERT_TRUE(f.seek(f.pos() + pad));
            from = end;
        }
        f.write(small.mid(from));
        f.close();
        ASSERT_EQ(QFileInfo(path).size(), small.size() + 10 * pad);

        const PeakMemory peak;
        EXPECT_EQ(doc.ReadCardFile(path), c.opens);
        if (peak.Measures()) {
            EXPECT_LT(peak.GrowthBytes(), qint64(64) << 20);
        }
        if (!c.opens) continue;
        ASSERT_EQ(doc.CurrentCard.Elements.size(), 12u);
        for (size_t i = 2; i < 12; ++i) EXPECT_TRUE(doc.CurrentCard.Elements[i].Picture == picture + '\0') << i;
        ASSERT_TRUE(card.Img.At(10));
        EXPECT_EQ(card.Img.At(10)->Picture, pixel);
    }
}
