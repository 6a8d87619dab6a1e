#include "document/CardFileCodec.h"

#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/BitmapFile.h"
#include "platform/Cp936.h"
#include "platform/Units.h"

namespace CardFileCodec {
namespace {

constexpr int MaxTextBytes = 0xFFFF;

// The file as a list of pieces: the small fields gathered, each byte array shared as it is,
// so the pictures, nearly all of a card's bytes, are never copied on the way to the disk.
class Writer {
public:
    QByteArray out;
    QByteArrayList pieces;

    QByteArrayList Finish() {
        if (!out.isEmpty()) pieces << out;
        out.clear();
        return std::move(pieces);
    }

    void I16(int16_t v) { Raw(qToLittleEndian(v)); }
    void I32(int32_t v) { Raw(qToLittleEndian(v)); }
    void Colour(OleColor c) { Raw(qToLittleEndian(c)); }
    void Bool(bool b) { I16(b ? -1 : 0); }
    // Kept within what the reader takes: a label fitted to a long caption in a large font, or
    // a length taken through the zoom and back, must not make a file that no longer opens.
    void F32(float f, float lo, float hi) {
        f = std::isnan(f) ? lo : std::clamp(f, lo, hi);
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        Raw(qToLittleEndian(bits));
    }
    void Text(const QString& s) {
        QByteArray b = Cp936::Encode(s);
        if (b.size() > MaxTextBytes) b.truncate(MaxTextBytes);
        I16(int16_t(uint16_t(b.size())));
        out.append(b);
    }
    // An array that holds nothing is the dimension count 0 alone.
    void ArrayHeader(qsizetype count) {
        if (count == 0) {
            I16(0);
            return;
        }
        I16(1);
        I32(int32_t(count));
        I32(0);
    }
    void Bytes(const QByteArray& b) {
        ArrayHeader(b.size());
        if (b.size() < 4096) {
            out.append(b);
            return;
        }
        pieces << out << b;
        out.clear();
    }

private:
    template <typename T>
    void Raw(T v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }
};

class Reader {
public:
    // In place, the byte arrays read are views of the file's bytes, valid as long as those bytes are.
    Reader(const QByteArray& b, bool inPlace) : d_(b), inPlace_(inPlace) {}

    bool ok = true;
    QString why;

    qsizetype Left() const { return d_.size() - pos_; }

    int16_t I16() { return qFromLittleEndian<int16_t>(Take(2)); }
    int32_t I32() { return qFromLittleEndian<int32_t>(Take(4)); }
    OleColor Colour() { return qFromLittleEndian<uint32_t>(Take(4)); }
    bool Bool() { return I16() != 0; }
    float F32(float limit, bool positive = false) {
        const uint32_t bits = qFromLittleEndian<uint32_t>(Take(4));
        float f;
        std::memcpy(&f, &bits, 4);
        if (ok && (!std::isfinite(f) || std::fabs(f) > limit || (positive && f < 0)))
            Fail(QStringLiteral("number out of range at %1").arg(pos_ - 4));
        return ok ? f : 0.0f;
    }
    QString Text() {
        const qsizetype n = uint16_t(I16());
        if (!ok) return {};
        if (n > Left()) {
            Fail(QStringLiteral("text of %1 bytes at %2 runs past the end").arg(n).arg(pos_ - 2));
            return {};
        }
        const QByteArray b(d_.constData() + pos_, n);  // its own copy: the file may be read in place
        pos_ += n;
        return Cp936::Decode(b);
    }
    // The element count of an array header; the lower bound must be 0, and either order of
    // count and bound is taken, as is an empty array written as one dimension of count 0.
    qsizetype ArrayCount() {
        const int16_t dims = I16();
        if (!ok) return 0;
        if (dims == 0) return 0;
        if (dims != 1) {
            Fail(QStringLiteral("array with %1 dimensions at %2").arg(dims).arg(pos_ - 2));
            return 0;
        }
        const int32_t a = I32();
        const int32_t b = I32();
        if (!ok) return 0;
        if (b == 0 && a >= 0) return a;
        if (a == 0 && b > 0) return b;
        Fail(QStringLiteral("array header %1, %2 at %3").arg(a).arg(b).arg(pos_ - 8));
        return 0;
    }
    QByteArray Bytes() {
        const qsizetype n = ArrayCount();
        if (!ok) return {};
        if (n > Left()) {
            Fail(QStringLiteral("byte array of %1 at %2 runs past the end").arg(n).arg(pos_));
            return {};
        }
        const char* at = d_.constData() + pos_;
        pos_ += n;
        // A copy of its own unless asked otherwise: the file may be read in place.
        return inPlace_ ? QByteArray::fromRawData(at, n) : QByteArray(at, n);
    }
    void Fail(const QString& reason) {
        if (!ok) return;
        ok = false;
        why = reason;
    }

private:
    const char* Take(qsizetype n) {
        static const char zeros[8] = {};
        if (!ok || Left() < n) {
            Fail(QStringLiteral("file ends at %1").arg(d_.size()));
            return zeros;
        }
        const char* p = d_.constData() + pos_;
        pos_ += n;
        return p;
    }

    const QByteArray& d_;
    const bool inPlace_;
    qsizetype pos_ = 0;
};

void WriteElement(Writer& w, const ElementRecord& r) {
    w.Text(r.Name);
    w.I32(r.Index);
    w.I16(r.Kind);
    w.I16(r.Side);
    for (float f : {r.X1, r.Y1, r.X2, r.Y2, r.Left, r.Top, r.Width, r.Height}) w.F32(f, -MaxLength, MaxLength);
    w.I16(r.BorderWidth);
    w.I32(r.BorderStyle);
    w.Colour(r.BorderColor);
    w.I16(r.BackStyle);
    w.Colour(r.BackColor);
    w.Colour(r.ForeColor);
    w.Text(r.FontName);
    w.F32(r.FontSize, 0, MaxFontSize);
    w.Bool(r.FontBold);
    w.Bool(r.FontItalic);
    w.Bool(r.FontUnderline);
    w.I32(r.Alignment);
    w.Text(r.Caption);
    w.Text(r.Spare);
    w.I16(r.FillStyle);
    w.Bytes(r.Picture);
    w.Bytes(r.Background);
    w.I16(r.Shape);
    w.I16(r.Reserved);
    w.Text(r.DataField);
}

void ReadElement(Reader& rd, ElementRecord& r) {
    r.Name = rd.Text();
    r.Index = rd.I32();
    r.Kind = rd.I16();
    r.Side = rd.I16();
    for (float* f : {&r.X1, &r.Y1, &r.X2, &r.Y2, &r.Left, &r.Top, &r.Width, &r.Height}) *f = rd.F32(MaxLength);
    r.BorderWidth = rd.I16();
    r.BorderStyle = rd.I32();
    r.BorderColor = rd.Colour();
    r.BackStyle = rd.I16();
    r.BackColor = rd.Colour();
    r.ForeColor = rd.Colour();
    r.FontName = rd.Text();
    r.FontSize = rd.F32(MaxFontSize, true);
    r.FontBold = rd.Bool();
    r.FontItalic = rd.Bool();
    r.FontUnderline = rd.Bool();
    r.Alignment = rd.I32();
    r.Caption = rd.Text();
    r.Spare = rd.Text();
    r.FillStyle = rd.I16();
    r.Picture = rd.Bytes();
    r.Background = rd.Bytes();
    r.Shape = rd.I16();
    r.Reserved = rd.I16();
    r.DataField = rd.Text();
}

// work(i) for i = 0..n-1, spread over a few threads (the calling one among them); each i is
// worked on once, by one thread, and the results are the same as one after the other. A thread
// is worth starting for about half a megabyte of pixel bytes; small cards stay on one.
template <typename Work>
void OnThreads(size_t n, qint64 bytes, Work work) {
    const size_t worth = size_t(std::max<qint64>(bytes, 0) / (qint64(1) << 19)) + 1;
    const size_t threads = std::min<size_t>({n, worth, 8, std::max(1u, std::thread::hardware_concurrency())});
    if (threads <= 1) {
        for (size_t i = 0; i < n; ++i) work(i);
        return;
    }
    std::atomic<size_t> next{0};
    const auto run = [&] {
        for (size_t i = next++; i < n; i = next++) work(i);
    };
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t) pool.emplace_back(run);
    run();
    for (std::thread& t : pool) t.join();
}

}  // namespace

QByteArray Write(const CardRecord& card) { return WritePieces(card).join(); }

QByteArrayList WritePieces(const CardRecord& card) {
    Writer w;
    w.I16(card.ElementCount());
    w.F32(card.Width, 0, std::nextafter(MaxCardLength, 0.0f));
    w.Bool(card.Visible);
    w.F32(card.Height, 0, std::nextafter(MaxCardLength, 0.0f));
    for (OleColor c : card.BackColors) w.Colour(c);
    w.ArrayHeader(qsizetype(card.Elements.size()));
    for (const ElementRecord& r : card.Elements) WriteElement(w, r);
    return w.Finish();
}

namespace {

std::optional<CardRecord> ParseRecord(const QByteArray& bytes, QString* why, bool inPlace) {
    Reader rd(bytes, inPlace);
    CardRecord card;
    rd.I16();  // ElementCount: the array's own header decides
    card.Width = rd.F32(MaxLength, true);
    card.Visible = rd.Bool();
    card.Height = rd.F32(MaxLength, true);
    for (OleColor& c : card.BackColors) c = rd.Colour();
    const qsizetype count = rd.ArrayCount();
    if (rd.ok && count > MaxRecords) rd.Fail(QStringLiteral("%1 element records").arg(count));
    // Every record takes at least its fixed bytes, so the count can never outgrow the file.
    if (rd.ok && count > rd.Left() / MinRecordBytes)
        rd.Fail(QStringLiteral("%1 element records in %2 bytes").arg(count).arg(rd.Left()));
    card.Elements.clear();
    if (rd.ok) card.Elements.resize(size_t(count));
    for (ElementRecord& r : card.Elements) {
        if (!rd.ok) break;
        ReadElement(rd, r);
    }
    if (!rd.ok) {
        if (why) *why = rd.why;
        return std::nullopt;
    }
    return card;
}

// The picture file of a field is the field less its closing byte 0, read in place.
QByteArray PictureFileIn(const QByteArray& field) {
    return QByteArray::fromRawData(field.constData(), field.endsWith('\0') ? field.size() - 1 : field.size());
}

}  // namespace

std::optional<CardRecord> Parse(const QByteArray& bytes, QString* why) { return ParseRecord(bytes, why, false); }

qint64 PixelsWhenOpen(qint64 picturePixels, QSize storedBackground, float cardWidth, float cardHeight) {
    const qint64 stored = storedBackground.isEmpty() ? 0 : qint64(storedBackground.width()) * storedBackground.height();
    if (stored == 0) return picturePixels;
    // Opening stretches the background to the card as shown, and saving stores it at the card's
    // own size: both count, so nothing after the check can run out once the old card is gone.
    const auto pixelsAt = [&](float zoom) {
        const auto side = [zoom](float twips) { return qint64(std::ceil(Units::TwipsToPixels(twips * zoom))) + 1; };
        return side(cardWidth) * side(cardHeight);
    };
    return picturePixels + stored + std::max<qint64>(0, pixelsAt(1.0f) - stored) + pixelsAt(MaxZoomFactor);
}

QByteArray PictureField(const QImage& image) {
    QByteArray field = BitmapFile::Encode(image);
    field.append('\0');
    return field;
}

std::vector<QByteArray> PictureFields(const std::vector<QImage>& images) {
    std::vector<QByteArray> fields(images.size());
    qint64 bytes = 0;
    for (const QImage& img : images) bytes += 3 * qint64(img.width()) * img.height();
    OnThreads(images.size(), bytes, [&](size_t i) { fields[i] = PictureField(images[i]); });
    return fields;
}

std::optional<QImage> PictureOfField(const QByteArray& field) {
    const QByteArray file = PictureFileIn(field);
    if (file.isEmpty()) return QImage();
    QImage img = BitmapFile::Decode(file);
    if (img.isNull()) return std::nullopt;
    return img;
}

std::optional<CheckedCard> Check(const QByteArray& bytes, QString* why) {
    const auto refuse = [why](const QString& reason) -> std::optional<CheckedCard> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // Read in place: a picture field is looked at only where its picture lies, and copied only
    // once the whole card is taken, so a card that is refused costs next to nothing.
    std::optional<CardRecord> record = ParseRecord(bytes, why, true);
    if (!record) return std::nullopt;
    if (record->Width <= 0 || record->Height <= 0) return refuse(QStringLiteral("card of no size"));
    if (record->Width >= MaxCardLength || record->Height >= MaxCardLength)
        return refuse(QStringLiteral("card of %1 x %2 twips").arg(record->Width).arg(record->Height));
    std::vector<ElementRecord>& elements = record->Elements;

    // The fields shown: the pictures in record order (only picture elements show their Picture
    // bytes), then the background of the last record.
    struct Shown {
        size_t record;
        QByteArray ElementRecord::*field;
        QByteArray kept;     // the field up to the closing byte of its picture: what follows is dropped
        QByteArray picture;  // the picture file in it, empty where the field holds none
        QSize size;
    };
    std::vector<Shown> shown;
    for (size_t i = 1; i < elements.size(); ++i)
        if (elements[i].Kind == 6) shown.push_back({i, &ElementRecord::Picture, {}, {}, {}});
    if (!elements.empty()) shown.push_back({elements.size() - 1, &ElementRecord::Background, {}, {}, {}});
    const auto isBackground = [](const Shown& f) { return f.field == &ElementRecord::Background; };
    const auto noPicture = [&](const Shown& f) {
        return refuse(isBackground(f) ? QStringLiteral("the background is no readable picture")
                                      : QStringLiteral("record %1 holds no readable picture").arg(f.record));
    };

    // Every picture is weighed from its headers, and all of them together, before any is decoded:
    // a small file can describe large pictures, or pictures that take long to decode.
    qint64 picturePixels = 0;
    QSize background;
    qint64 pictureBytes = 0;
    for (Shown& f : shown) {
        const QByteArray& field = elements[f.record].*f.field;
        f.kept = field;
        const QByteArray file = PictureFileIn(field);
        if (file.isEmpty()) continue;
        const BitmapFile::Weight weight = BitmapFile::Weigh(file);
        if (!weight.size.isValid()) return noPicture(f);
        f.kept = QByteArray::fromRawData(field.constData(), std::min(field.size(), weight.length + 1));
        f.picture = QByteArray::fromRawData(field.constData(), weight.length);
        f.size = weight.size;
        pictureBytes += weight.length;
        if (isBackground(f))
            background = weight.size;
        else
            picturePixels += qint64(weight.size.width()) * weight.size.height();
    }
    if (PixelsWhenOpen(picturePixels, background, record->Width, record->Height) > MaxTotalPixels)
        return refuse(QStringLiteral("the pictures of the card take too much memory"));

    // Decoded side by side; once one fails, those not yet begun are left.
    std::vector<QImage> decoded(shown.size());
    std::atomic<bool> failed{false};
    OnThreads(shown.size(), pictureBytes, [&](size_t k) {
        const Shown& f = shown[k];
        if (f.picture.isEmpty() || failed) return;
        QImage img = BitmapFile::Decode(f.picture);
        // Never larger than weighed, so the budget holds for what was decoded.
        if (img.isNull() || qint64(img.width()) * img.height() > qint64(f.size.width()) * f.size.height())
            failed = true;
        else
            decoded[k] = std::move(img);
    });
    for (size_t k = 0; k < shown.size(); ++k)
        if (!shown[k].picture.isEmpty() && decoded[k].isNull()) return noPicture(shown[k]);

    // The card keeps copies of the fields shown, each without what follows its picture; a field
    // nothing shows is dropped. Nothing is left pointing into the file's bytes.
    CheckedCard out;
    out.Pictures.resize(elements.size());
    for (ElementRecord& r : elements) r.Picture = r.Background = QByteArray();
    for (size_t k = 0; k < shown.size(); ++k) {
        const Shown& f = shown[k];
        elements[f.record].*f.field = QByteArray(f.kept.constData(), f.kept.size());
        (isBackground(f) ? out.Background : out.Pictures[f.record]) = std::move(decoded[k]);
    }
    out.Record = std::move(*record);
    return out;
}

}  // namespace CardFileCodec
