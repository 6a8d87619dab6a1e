#include "document/CardDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <unordered_map>

#include "card/CardPainter.h"
#include "card/DesignerState.h"
#include "card/ElementFields.h"
#include "card/CardSurface.h"
#include "platform/BitmapFile.h"
#include "platform/UserFolder.h"
#include "platform/Runtime.h"
#include "platform/WholeFile.h"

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

void UnloadEveryElement(CardSurface& card) {
    for (ElementKind k : kAllKinds) card.Array(k).UnloadAll();
}

}  // namespace

CardDocument::CardDocument(DesignerState& state, CardSurface& card, DocumentHooks hooks)
    : S(state), Card(card), Hooks(std::move(hooks)), Undo(state, card), Recent(state.SettingsAppName) {}

QString CardDocument::AskFileName(DialogRequest::Kind kind, const QString& title, const QString& filter) {
    DialogRequest request;
    request.kind = kind;
    request.title = title;
    // "text|pattern" as the dialog's one (description, patterns) pair
    request.filters.emplace_back(filter.section(QLatin1Char('|'), 0, 0), filter.section(QLatin1Char('|'), 1, 1));
    request.initDir = UserFolder::File(QStringLiteral("mycard"));  // every card dialog opens in mycard
    request.owner = Hooks.Owner;
    const DialogAnswer answer = Desktop::Current().AskDialog(request);
    return answer.accepted ? answer.path : QString();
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
    const float divisor = S.Zoomed ? S.ZoomFactor : 1.0f;
    CurrentCard.Elements.assign(1, ElementRecord{});
    CurrentCard.Width = Card.UnzoomedWidth();
    CurrentCard.Visible = Card.Visible;
    CurrentCard.Height = Card.UnzoomedHeight();
    CurrentCard.BackColors[0] = Card.BackColor;

    // A picture unchanged since the last record keeps its bytes: saving again encodes only what changed.
    std::unordered_map<qint64, QByteArray> fields;
    std::vector<QImage> changed;  // encoded together below, side by side
    std::vector<size_t> changedRecord;
    for (const ZOrderEntry& entry : Card.ZOrderList) {
        const Element* e = Card.Find(entry);
        // Hidden elements (cut to the element clipboard) are not part of the card.
        if (!IsSaved(e)) continue;
        ElementRecord r;
        r.Side = e->Tag.toShort();
        ElementFields::ToRecord(*e, r, FieldUse::FileWrite, divisor);
        if (e->Kind == ElementKind::Picture) {
            const qint64 key = e->Picture.cacheKey();
            const auto known = pictureFields_.find(key);
            if (known != pictureFields_.end()) {
                r.Picture = known->second;
                fields[key] = r.Picture;
            } else {
                changed.push_back(e->Picture);
                changedRecord.push_back(CurrentCard.Elements.size());
            }
        }
        CurrentCard.Elements.push_back(std::move(r));
    }
    std::vector<QByteArray> encoded = CardFileCodec::PictureFields(changed);
    for (size_t k = 0; k < changed.size(); ++k) {
        CurrentCard.Elements[changedRecord[k]].Picture = encoded[k];
        fields[changed[k].cacheKey()] = encoded[k];
    }
    pictureFields_ = std::move(fields);

    // The background goes with the last record, at its own resolution.
    CurrentCard.Elements.back().Background = CardFileCodec::PictureField(Card.StoredBackground());
}

bool CardDocument::IsSaved(const Element* e) const {
    return e && e->Visible && Card.Visible && e->Tag.toShort() == Card.Side;
}

QSize CardDocument::StoredBackgroundSize() const { return Card.StoredBackground().size(); }

bool CardDocument::OpensAgainWhenSaved() const {
    qint64 pictures = 0;
    for (const ZOrderEntry& entry : Card.ZOrderList) {
        const Element* e = Card.Find(entry);
        if (IsSaved(e) && e->Kind == ElementKind::Picture) pictures += qint64(e->Picture.width()) * e->Picture.height();
    }
    return CardFileCodec::PixelsWhenOpen(pictures, StoredBackgroundSize(), Card.UnzoomedWidth(), Card.UnzoomedHeight()) <=
           CardFileCodec::MaxTotalPixels;
}

bool CardDocument::SaveCardFile(bool saveAs) {
    const SaveOutcome outcome = Save(saveAs);
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::NothingToSave;
}

SaveOutcome CardDocument::Save(bool saveAs) {
    if (!saveAs && S.DocumentSaved) return SaveOutcome::NothingToSave;
    // A file the program would refuse to open is no save: say so before anything is written.
    if (!OpensAgainWhenSaved()) {
        MessageBox(QStringLiteral("名片中的图片太大,保存后将无法再打开.请缩小或删除一些图片后再保存."), MsgButtons::OK);
        return SaveOutcome::Failed;
    }
    const QString p0 = S.CurrentFilePath;
    const bool untitled = S.CurrentFilePath == Untitled;
    QString path;
    bool fromDialog = false;
    if (untitled || saveAs) {
        const QString name = AskFileName(DialogRequest::Kind::Save, untitled ? QStringLiteral("保存名片文件...") : QStringLiteral("另存名片文件..."), kCardFilter);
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
    QString error;
    if (!WholeFile::Save(path, CardFileCodec::WritePieces(CurrentCard), &error)) {
        MessageBox(QStringLiteral("保存时出错！ '") + path + QStringLiteral(" : ") + error, MsgButtons::OK);
        return SaveOutcome::Failed;
    }
    // The card takes the new name only once the file holds it: a failed save leaves the name and
    // saved state as they were.
    if (fromDialog) {
        SetCaptionTo(path);
        S.CurrentFilePath = path;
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
    const QString name = AskFileName(DialogRequest::Kind::Open, QStringLiteral("打开名片文件..."), kCardFilter);
    if (name.isEmpty()) return;
    const QString path = UpToNul(name);
    if (!ExistsOrSay(path, true)) return;
    ReadCardFile(path, true);
}

bool CardDocument::OpenCardFileAt(const QString& path) { return ExistsOrSay(path, false) && ReadCardFile(path, true); }

void CardDocument::mLastFile_Click(int16_t index) {
    if (!OfferSave(QStringLiteral("您想保存当前名片吗?"), QStringLiteral("保存名片"), MsgIcon::Question)) return;
    const QString path = Recent.PathAt(index);
    if (!ExistsOrSay(path, false)) return;
    ReadCardFile(path);
}

void CardDocument::OpenChosenTemplate() {
    const QString path = S.TemplatePath;
    if (!ExistsOrSay(path, false)) return;
    ReadCardFile(path);
}

std::optional<CardFileCodec::CheckedCard> ReadCheckedCardFile(const QString& path, QString* why) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why) *why = file.errorString();
        return std::nullopt;
    }
    if (why) why->clear();
    const qint64 size = file.size();
    if (size > kMaxFileBytes) return std::nullopt;
    // Read in place where the file can be mapped: the checked card copies out what it keeps.
    if (uchar* mapped = size > 0 ? file.map(0, size) : nullptr) {
        std::optional<CardFileCodec::CheckedCard> card =
            CardFileCodec::Check(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size));
        file.unmap(mapped);
        return card;
    }
    return CardFileCodec::Check(file.readAll());
}

bool CardDocument::ReadCardFile(const QString& path, bool fromOpenDialog) {
    const QString title = QStringLiteral("提示!");
    QString why;
    std::optional<CardFileCodec::CheckedCard> card = ReadCheckedCardFile(path, &why);
    if (!card && !why.isEmpty()) {
        MessageBox(QStringLiteral("无法打开名片文件 ") + path + QStringLiteral(" : ") + why, MsgButtons::OK,
                   MsgIcon::Exclamation, title);
        return false;
    }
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

void RebuildElements(CardSurface& Card, const CardFileCodec::CheckedCard& card, float factor) {
    const CardRecord& rec = card.Record;
    for (size_t i = 1; i < rec.Elements.size(); ++i) {
        const ElementRecord& r = rec.Elements[i];
        const auto kind = ElementKind(r.Kind);
        if (std::find(std::begin(kAllKinds), std::end(kAllKinds), kind) == std::end(kAllKinds)) continue;
        Element* e = Card.LoadNext(kind);
        if (!e) continue;
        // Only side 0 exists; an element of another side is kept on it rather than lost.
        e->Tag = QString::number(Card.Side);
        ElementFields::ToElement(*e, r, FieldUse::FileRead, factor);
        if (kind == ElementKind::Picture && !card.Pictures[i].isNull()) e->Picture = card.Pictures[i];
        if (kind == ElementKind::TextLabel || kind == ElementKind::SymbolField) {
            // Switched on last: the element takes the size of its text, not the stored one.
            e->AutoSize = true;
            e->FitToCaption();
        }
        e->Visible = true;
        Card.S.SelectedElement = e->Ref();
        Card.AddToZOrderList();
    }
}

void ApplyCheckedCard(CardSurface& Card, const CardFileCodec::CheckedCard& card) {
    DesignerState& S = Card.S;
    const float factor = S.Zoomed ? S.ZoomFactor : 1.0f;
    UnloadEveryElement(Card);
    Card.HideSelectionMarks();
    Card.ClearBackground(BackgroundChange::Load);
    // The element clipboard's hidden members went with the other elements.
    S.GroupSelection.assign(1, GroupMember{});
    S.GroupLastIndex = -1;
    S.ClipboardFilled = false;
    S.ClipboardSpare = false;
    S.SelectedElement = ElementRef{};
    Card.ClearZOrderList();
    for (ElementKind k : kAllKinds) Card.CounterOf(k) = 0;

    const CardRecord& rec = card.Record;
    Card.Width = rec.Width * factor;
    Card.Height = rec.Height * factor;
    Card.BackColor = rec.BackColors[0];

    RebuildElements(Card, card, factor);

    // Reading a card is no edit of it: the saved flag stays as the caller leaves it.
    Card.SetBackground(card.Background, BackgroundFit::Stretch, BackgroundChange::Load);
    Card.Repaint();
}

void CardDocument::ApplyCardRecord(CardFileCodec::CheckedCard card) {
    ApplyCheckedCard(Card, card);
    CurrentCard = std::move(card.Record);
    CardHooks::Call(Hooks.GetBackgroundFormat);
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
    Card.Width = S.Zoomed ? 7654.5f : DefaultCardWidth;
    Card.Height = S.Zoomed ? 4592.7f : DefaultCardHeight;
    Card.ClearBackground(BackgroundChange::Load);
    Card.BackColor = 0x00FFFFFF;
    CardHooks::Call(Hooks.GetBackgroundFormat);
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
    for (ElementKind k : kAllKinds) Card.CounterOf(k) = 0;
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
    const QString chosen = AskFileName(DialogRequest::Kind::Save, QStringLiteral("存名片为图片格式文件..."), kBitmapFilter);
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
    if (!WholeFile::Save(target, BitmapFile::Encode(ExportSnapshot), &error)) {
        MessageBox(QStringLiteral("保存时出错！ '") + target + QStringLiteral(" : ") + error, MsgButtons::OK);
        return;
    }
    CardHooks::Call(Card.Hooks.SetStatusText, QStringLiteral("当前名片已另存为图片格式: ") + target);
}
