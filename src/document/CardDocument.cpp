#include "document/CardDocument.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include "card/CardPainter.h"
#include "card/DesignerState.h"
#include "card/picSection.h"
#include "document/DocumentBmpHelper.h"
#include "platform/AppFolder.h"
#include "platform/Runtime.h"
#include "platform/Units.h"

namespace {

const QString kCardFilter = QStringLiteral("名片文件 (*.jvk)|*.jvk");
const QString kBitmapFilter = QStringLiteral("位图文件(*.bmp)|*.bmp");
constexpr qint64 kMaxFileBytes = qint64(1) << 30;

constexpr ElementKind kAllKinds[] = {ElementKind::SymbolField, ElementKind::TextLabel, ElementKind::Line,
                                     ElementKind::Shape,       ElementKind::Picture,   ElementKind::ColorBlock};

// The dialogs hand back their whole buffer; the path ends at the first NUL.
QString UpToNul(const QString& name) {
    const qsizetype nul = name.indexOf(QChar(u'\0'));
    return nul < 0 ? name : name.left(nul);
}

// Written beside the target and renamed over it only when complete, so a failed write
// leaves the previous file as it was.
bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    // A write cut short by a full disk leaves the device with no error of its own to tell.
    *error = file.error() == QFileDevice::NoError || file.errorString().isEmpty() ||
                     file.errorString() == QStringLiteral("Unknown error")
                 ? QStringLiteral("磁盘已满或文件过大")
                 : file.errorString();
    file.cancelWriting();
    return false;
}

int Pixels(float twips) { return std::max(1, int(Runtime::RoundHalfEven(twips / Units::TwipsPerPixel))); }

QImage StretchTo(const QImage& img, int w, int h) {
    if (img.size() == QSize(w, h)) return img;
    return img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A 32-bit field taken as a 16-bit property: a value that does not fit leaves the property alone.
template <typename T>
void Set16(T& target, int32_t v) {
    if (v >= -32768 && v <= 32767) target = T(v);
}

void UnloadEveryElement(picSection& card) {
    for (ElementKind k : kAllKinds) card.Array(k).UnloadAll();
}

}  // namespace

QString ShowQtFileDialog(const FileDialogRequest& request) {
    // "text|pattern|text|pattern" becomes the toolkit's "text (pattern);;…".
    const QStringList parts = request.filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << (parts[i].contains(QLatin1Char('(')) ? parts[i] : parts[i] + QStringLiteral(" (") + parts[i + 1] + ")");
    const QString filter = filters.join(QStringLiteral(";;"));
    if (request.mode == FileDialogRequest::Mode::Save)
        return QFileDialog::getSaveFileName(request.owner, request.title, request.initDir, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    return QFileDialog::getOpenFileName(request.owner, request.title, request.initDir, filter);
}

CardDocument::CardDocument(DesignerState& state, picSection& card, DocumentHooks hooks)
    : S(state), Card(card), Hooks(std::move(hooks)), Undo(state, card), Recent(state.SettingsAppName) {}

QString CardDocument::AskFileName(FileDialogRequest::Mode mode, const QString& title, const QString& filter) {
    if (!FileDialog) return {};
    FileDialogRequest request;
    request.mode = mode;
    request.title = title;
    request.filter = filter;
    request.initDir = AppFolder::File(QStringLiteral("mycard"));  // every card dialog opens in mycard
    request.owner = Hooks.Owner;
    return FileDialog(request);
}

void CardDocument::SetCaptionTo(const QString& path) {
    if (Hooks.SetCaption) Hooks.SetCaption(S.AppTitle + QStringLiteral(" - ") + path);
}

void CardDocument::ApplyRecentMenu() {
    if (Hooks.ApplyRecentMenu) Hooks.ApplyRecentMenu(Recent.Menu);
}

void CardDocument::LoadRecentFiles() {
    Recent.LoadRecentFiles();
    ApplyRecentMenu();
}

void CardDocument::UpdateRecentFiles(int16_t position) {
    Recent.UpdateRecentFiles(position);
    ApplyRecentMenu();
}

// ---- Building and saving ----

void CardDocument::BuildCardRecord() {
    const auto unzoom = [this](float v) { return S.Zoomed ? v / S.ZoomFactor : v; };
    CurrentCard.Elements.assign(1, ElementRecord{});
    CurrentCard.Width = unzoom(Card.Width);
    CurrentCard.Visible = Card.Visible;
    CurrentCard.Height = unzoom(Card.Height);
    CurrentCard.BackColors[0] = Card.BackColor;

    for (const ZOrderEntry& entry : S.ZOrderList) {
        const Element* e = Card.Find(entry);
        // Hidden elements (cut to the element clipboard) are not part of the card.
        if (!e || !e->Visible || !Card.Visible || e->Tag.toShort() != Card.Side) continue;
        ElementRecord r;
        r.Side = e->Tag.toShort();
        if (e->Kind == ElementKind::Line) {
            r.Kind = int16_t(ElementKind::Line);
            r.X1 = unzoom(e->X1);
            r.Y1 = unzoom(e->Y1);
            r.X2 = unzoom(e->X2);
            r.Y2 = unzoom(e->Y2);
            r.BorderColor = e->BorderColor;
            r.BorderStyle = e->BorderStyle;
            r.BorderWidth = e->BorderWidth;
        } else {
            r.Kind = int16_t(e->Kind);  // from the array, whatever LinkTimeout says
            r.Left = unzoom(e->Left);
            r.Top = unzoom(e->Top);
            r.Width = unzoom(e->Width);
            r.Height = unzoom(e->Height);
            if (e->Kind == ElementKind::Shape) {
                r.Shape = e->Shape;
                r.FillStyle = e->FillStyle;
                r.BorderColor = e->BorderColor;
                r.BorderStyle = e->BorderStyle;
                r.BorderWidth = e->BorderWidth;
                r.BackColor = e->BackColor;
                r.BackStyle = e->BackStyle;
            } else if (e->Kind == ElementKind::Picture) {
                r.Picture = CardFileCodec::PictureField(e->Picture);
            } else {
                r.Caption = e->Caption;
                r.FontName = e->FontName;
                r.FontSize = unzoom(e->FontSize);
                r.FontBold = e->FontBold;
                r.FontItalic = e->FontItalic;
                r.FontUnderline = e->FontUnderline;
                r.BorderStyle = e->BorderStyle;
                r.BackStyle = e->BackStyle;
                r.BackColor = e->BackColor;
                r.ForeColor = e->ForeColor;
                r.Alignment = e->Alignment;
            }
        }
        CurrentCard.Elements.push_back(std::move(r));
    }

    // The background goes with the last record, stretched to the card at zoom 1.
    const QImage& bg = Card.OriginalPicture.isNull() ? Card.Picture : Card.OriginalPicture;
    CurrentCard.Elements.back().Background =
        bg.isNull() ? CardFileCodec::PictureField(QImage())
                    : CardFileCodec::PictureField(StretchTo(bg, Pixels(Card.UnzoomedWidth()), Pixels(Card.UnzoomedHeight())));
}

bool CardDocument::SaveCardFile(bool saveAs) {
    const SaveOutcome outcome = Save(saveAs);
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::NothingToSave;
}

SaveOutcome CardDocument::Save(bool saveAs) {
    if (!saveAs && S.DocumentSaved) return SaveOutcome::NothingToSave;
    const QString p0 = S.CurrentFilePath;
    const bool untitled = S.CurrentFilePath == Untitled;
    QString path;
    bool fromDialog = false;
    if (untitled || saveAs) {
        const QString name = AskFileName(FileDialogRequest::Mode::Save, untitled ? QStringLiteral("保存名片文件...") : QStringLiteral("另存名片文件..."), kCardFilter);
        if (name.isEmpty()) return SaveOutcome::Cancelled;
        path = UpToNul(name);
        if (!path.trimmed().endsWith(QStringLiteral(".jvk"))) path += QStringLiteral(".jvk");
        fromDialog = true;
    } else {
        path = S.CurrentFilePath;
    }
    BuildCardRecord();
    if (path.isEmpty()) return SaveOutcome::Cancelled;
    if (path != p0 && QFileInfo::exists(path)) {
        const MsgResult answer = MessageBox(path + QStringLiteral(" 已经存在.是否覆盖该文件?"), MsgButtons::YesNo,
                                            MsgIcon::None, QStringLiteral("提示"));
        if (answer != MsgResult::Yes) return SaveOutcome::Declined;
    }
    if (fromDialog) {
        SetCaptionTo(path);
        S.CurrentFilePath = path;
    }
    QString error;
    if (!WriteWhole(path, CardFileCodec::Write(CurrentCard), &error)) {
        MessageBox(QStringLiteral("保存时出错！ '") + S.CurrentFilePath + QStringLiteral(" : ") + error, MsgButtons::OK);
        return SaveOutcome::Failed;
    }
    S.DocumentSaved = true;
    return SaveOutcome::Saved;
}

// ---- Opening ----

bool CardDocument::OfferSave(const QString& text, const QString& title, MsgIcon icon) {
    if (S.DocumentSaved) return true;
    if (MessageBox(text, MsgButtons::YesNo, icon, title) != MsgResult::Yes) return true;
    // A save that failed after the user asked for it must not be followed by losing the card.
    return Save(false) != SaveOutcome::Failed;
}

bool CardDocument::ExistsOrSay(const QString& path, bool quiet) {
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile() && !info.isHidden()) return true;
    if (!quiet)
        MessageBox(QStringLiteral("指定的文件不存在,可能已经被用户移除."), MsgButtons::OK, MsgIcon::Information,
                   QStringLiteral("提示!"));
    return false;
}

void CardDocument::OpenCardFile() {
    if (!OfferSave(QStringLiteral("您想保存当前名片吗?"), QStringLiteral("保存名片"), MsgIcon::Question)) return;
    const QString name = AskFileName(FileDialogRequest::Mode::Open, QStringLiteral("打开名片文件..."), kCardFilter);
    if (name.isEmpty()) return;
    const QString path = UpToNul(name);
    if (!ExistsOrSay(path, true)) return;
    ReadCardFile(path, true);
}

void CardDocument::mLastFile_Click(int16_t index) {
    if (!OfferSave(QStringLiteral("您想保存当前名片吗?"), QStringLiteral("保存名片"), MsgIcon::Question)) return;
    const QString path = Recent.PathAt(index);
    if (!ExistsOrSay(path, false)) return;
    ReadCardFile(path);
}

void CardDocument::dkylymb() {
    const QString path = S.TemplatePath;
    if (!ExistsOrSay(path, false)) return;
    ReadCardFile(path);
}

bool CardDocument::ReadCardFile(const QString& path, bool fromOpenDialog) {
    const QString title = QStringLiteral("提示!");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MessageBox(QStringLiteral("无法打开名片文件 ") + path + QStringLiteral(" : ") + file.errorString(), MsgButtons::OK,
                   MsgIcon::Exclamation, title);
        return false;
    }
    std::optional<CardFileCodec::CheckedCard> card;
    if (file.size() <= kMaxFileBytes) {
        const QByteArray bytes = file.readAll();
        card = CardFileCodec::Check(bytes);
    }
    file.close();
    if (!card) {
        // The whole file is checked before the card is touched: a damaged file changes nothing.
        MessageBox(QStringLiteral("无法打开名片文件 ") + path + QStringLiteral(" : 文件已损坏或不是名片文件."), MsgButtons::OK,
                   MsgIcon::Exclamation, title);
        return false;
    }
    ApplyCardRecord(std::move(*card));

    if (fromOpenDialog) {
        const int16_t p = Recent.FindRecentFile(path);
        if (p < 10)
            Recent.UpdateRecentFiles(p);
        else
            Recent.AddRecentFile(path);
        ApplyRecentMenu();
    }
    Undo.ClearUndoHistory();
    S.CurrentFilePath = path;
    SetCaptionTo(path);
    S.SingleSelected = false;
    S.GroupSelected = false;
    S.DocumentSaved = true;
    CardHooks::Call(Hooks.ResetToolAndPanels);
    CardHooks::Call(Card.Hooks.UpdateCommandStates);
    return true;
}

void RebuildElements(picSection& Card, const CardFileCodec::CheckedCard& card, float factor) {
    const auto zoom = [factor](float v) { return v * factor; };
    const CardRecord& rec = card.Record;
    for (size_t i = 1; i < rec.Elements.size(); ++i) {
        const ElementRecord& r = rec.Elements[i];
        const auto kind = ElementKind(r.Kind);
        if (std::find(std::begin(kAllKinds), std::end(kAllKinds), kind) == std::end(kAllKinds)) continue;
        Element* e = Card.LoadNext(kind);
        if (!e) continue;
        const auto setBox = [&] {
            e->Left = zoom(r.Left);
            e->Top = zoom(r.Top);
            e->Width = zoom(r.Width);
            e->Height = zoom(r.Height);
        };
        // Only side 0 exists; an element of another side is kept on it rather than lost.
        e->Tag = QString::number(Card.Side);
        if (IsLabelBased(kind)) e->LinkTimeout = int16_t(kind);
        switch (kind) {
            case ElementKind::Line:
                e->X1 = zoom(r.X1);
                e->Y1 = zoom(r.Y1);
                e->X2 = zoom(r.X2);
                e->Y2 = zoom(r.Y2);
                e->BorderColor = r.BorderColor;
                Set16(e->BorderStyle, r.BorderStyle);
                e->BorderWidth = r.BorderWidth;
                break;
            case ElementKind::Shape:
                setBox();
                e->FillStyle = r.FillStyle;
                e->BorderColor = r.BorderColor;
                e->BorderStyle = r.BorderStyle;
                e->BorderWidth = r.BorderWidth;
                e->BackColor = r.BackColor;
                e->BackStyle = r.BackStyle;
                e->Shape = r.Shape;
                break;
            case ElementKind::TextLabel:
            case ElementKind::SymbolField:
                setBox();
                e->BackStyle = r.BackStyle;
                e->BackColor = r.BackColor;
                e->ForeColor = r.ForeColor;
                e->BorderStyle = r.BorderStyle;
                e->FontName = r.FontName;
                e->FontSize = zoom(r.FontSize);
                e->FontBold = r.FontBold;
                e->FontItalic = r.FontItalic;
                e->FontUnderline = r.FontUnderline;
                Set16(e->Alignment, r.Alignment);
                e->Caption = r.Caption;
                // Switched on last: the element takes the size of its text, not the stored one.
                e->AutoSize = true;
                e->FitToCaption();
                break;
            case ElementKind::Picture:
                setBox();
                e->BorderStyle = r.BorderStyle;
                if (!card.Pictures[i].isNull()) e->Picture = card.Pictures[i];
                break;
            case ElementKind::ColorBlock:
                setBox();
                e->BackColor = r.BackColor;
                break;
            case ElementKind::None:
                break;
        }
        e->Visible = true;
        Card.S.SelectedElement = e->Ref();
        Card.AddToZOrderList();
    }

}

void CardDocument::ApplyCardRecord(CardFileCodec::CheckedCard card) {
    const auto zoom = [this](float v) { return S.Zoomed ? v * S.ZoomFactor : v; };
    UnloadEveryElement(Card);
    Card.HideSelectionMarks();
    Card.Picture = QImage();
    Card.OriginalPicture = QImage();
    // The element clipboard's hidden members went with the other elements.
    S.GroupSelection.assign(1, GroupMember{});
    S.GroupLastIndex = -1;
    S.ClipboardFilled = false;
    S.ClipboardSpare = false;
    S.SelectedElement = ElementRef{};
    Card.ClearZOrderList();
    for (ElementKind k : kAllKinds) S.CounterOf(k) = 0;

    const CardRecord& rec = card.Record;
    Card.Width = zoom(rec.Width);
    Card.Height = zoom(rec.Height);
    Card.BackColor = rec.BackColors[0];

    RebuildElements(Card, card, S.Zoomed ? S.ZoomFactor : 1.0f);

    if (!card.Background.isNull()) {
        Card.OriginalPicture = card.Background;
        Card.Picture = StretchTo(card.Background, Pixels(Card.Width), Pixels(Card.Height));
    }
    CurrentCard = std::move(card.Record);
    CardHooks::Call(Hooks.CardGeometryChanged);
    Card.Repaint();
}

// ---- New card ----

void CardDocument::OpenNewFile() {
    if (!OfferSave(QStringLiteral("您想保存改变到当前名片 ") + S.CurrentFilePath + QStringLiteral("吗?"),
                   QStringLiteral("确认保存更改..."), MsgIcon::None))
        return;
    OpenNewFile2();
}

void CardDocument::OpenNewFile2() {
    UnloadEveryElement(Card);
    SetCaptionTo(Untitled);
    S.CurrentFilePath = Untitled;
    ResetCard();
}

void CardDocument::ResetCard() {
    Card.ResetElementDefaults();
    CardHooks::Call(Hooks.ResetToolAndPanels);
    S.GroupLastIndex = -1;
    Card.Width = S.Zoomed ? 7654.5f : 5103.0f;
    Card.Height = S.Zoomed ? 4592.7f : 3061.8f;
    Card.Picture = QImage();
    Card.OriginalPicture = QImage();
    Card.BackColor = 0x00FFFFFF;
    CardHooks::Call(Hooks.CardGeometryChanged);
    Card.ClearZOrderList();
    Undo.ClearUndoHistory();
    S.DocumentSaved = true;
    Card.HideSelectionMarks();
    S.SingleSelected = false;
    S.GroupSelected = false;
    S.ClipboardSpare = false;
    S.ClipboardFilled = false;
    // Nothing may still name an element of the old card once indexes start again at 1.
    S.SelectedElement = ElementRef{};
    S.GroupSelection.assign(1, GroupMember{});
    for (ElementKind k : kAllKinds) S.CounterOf(k) = 0;
    CardHooks::Call(Card.Hooks.UpdateCommandStates);
    CardHooks::Call(Hooks.ResetLogoRotation);
}

// ---- Bitmap export ----

void CardDocument::ExportBitmap() {
    Card.HideSelectionMarks();
    // Only a card the size dialog could make is rendered: its picture is bounded, whatever the zoom.
    const bool bounded =
        Card.UnzoomedWidth() < CardFileCodec::MaxCardLength && Card.UnzoomedHeight() < CardFileCodec::MaxCardLength;
    // Rendered from the card itself; the marks are the view's overlays and never in it.
    if (bounded) ExportSnapshot = CardPainter::Render(Card);
    if (!bounded || ExportSnapshot.isNull()) {
        MessageBox(QStringLiteral("名片太大，无法保存为图片。"), MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("提示"));
        return;
    }
    const QString chosen = AskFileName(FileDialogRequest::Mode::Save, QStringLiteral("存名片为图片格式文件..."), kBitmapFilter);
    if (chosen.isEmpty()) return;
    QString name = UpToNul(chosen);
    if (!name.trimmed().endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) name += QStringLiteral(".bmp");
    // The file written is the trimmed name, so that is the one asked about.
    const QString target = name.trimmed();
    if (QFileInfo::exists(target)) {
        const MsgResult answer = MessageBox(QStringLiteral("该文件已经存在.是否覆盖该文件?") + target, MsgButtons::YesNo,
                                            MsgIcon::None, QStringLiteral("提示"));
        if (answer != MsgResult::Yes) {
            CardHooks::Call(Card.Hooks.SetStatusText, QStringLiteral("保存为图片文件被用户取消。"));
            return;
        }
    }
    QString error;
    if (!WriteWhole(target, DocumentBmpHelper::EncodeBmp(ExportSnapshot), &error)) {
        MessageBox(QStringLiteral("保存时出错！ '") + target + QStringLiteral(" : ") + error, MsgButtons::OK);
        return;
    }
    CardHooks::Call(Card.Hooks.SetStatusText, QStringLiteral("当前名片已另存为图片格式: ") + target);
}
