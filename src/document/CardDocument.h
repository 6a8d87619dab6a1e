#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <unordered_map>

#include "document/CardFileCodec.h"
#include "document/CardRecord.h"
#include "document/RecentFiles.h"
#include "document/UndoHistory.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"

class QWidget;
class CardSurface;
struct DesignerState;
struct Element;

// What the document asks of the designer window.
struct DocumentHooks {
    std::function<void(const QString&)> SetCaption;
    std::function<void(const RecentFileMenu&)> ApplyRecentMenu;
    std::function<void()> ResetToolAndPanels;   // panels hidden, pointer tool selected
    std::function<void()> CardGeometryChanged;  // the card's size changed: view, shadow and layers follow
    std::function<void()> ResetLogoRotation;    // the logo panel's rotation slider back to 0
    std::function<void()> GetBackgroundFormat;  // the background panel's swatches show the card's colours
    QWidget* Owner = nullptr;                   // owner of dialogs and message boxes
};

// Loads the elements of a checked card file onto a card surface, in file order, each length and
// font size times `factor`, appending each to the z-order list. The card is expected empty.
void RebuildElements(CardSurface& card, const CardFileCodec::CheckedCard& checked, float factor);

// A card file read and checked whole; nullopt when it cannot be read or is damaged, with the
// reason in `why` ("" for a damaged file).
std::optional<CardFileCodec::CheckedCard> ReadCheckedCardFile(const QString& path, QString* why);
// A checked card in place of whatever the card surface holds: its elements and their
// selection, clipboard, z-order and counters go; the card takes the file's size, colour,
// elements and background, at the designer state's zoom.
void ApplyCheckedCard(CardSurface& card, const CardFileCodec::CheckedCard& checked);

// How a save ended; commands that would discard the card stop only on Failed.
enum class SaveOutcome { Saved, NothingToSave, Cancelled, Declined, Failed };

// The card document: .jvk files, save and open, the recent files, a new card, the bitmap
// export and the undo history, over the designer's card surface.
class CardDocument {
public:
    CardDocument(DesignerState& state, CardSurface& card, DocumentHooks hooks = {});

    DesignerState& S;
    CardSurface& Card;
    DocumentHooks Hooks;

    CardRecord CurrentCard;
    UndoHistory Undo;
    RecentFiles Recent;
    QImage ExportSnapshot;  // the last bitmap export's picture

    static inline const QString Untitled = QStringLiteral("新建名片");

    // The card surface into CurrentCard, in z-order and at zoom 1.
    void BuildCardRecord();
    // Save (false) or Save As (true); true when the card is saved afterwards.
    bool SaveCardFile(bool saveAs);
    SaveOutcome Save(bool saveAs);

    // File > Open, a recent-file entry (0..8), the template chooser's open button.
    void OpenCardFile();
    // A card file named from outside (the command line): opened as the open dialog's choice is,
    // with the usual message when it is missing or cannot be read.
    bool OpenCardFileAt(const QString& path);
    void mLastFile_Click(int16_t index);
    void OpenChosenTemplate();
    // Reads a card file onto the card; false (with a message, card untouched) when it cannot.
    bool ReadCardFile(const QString& path, bool fromOpenDialog = false);

    void OpenNewFile();
    void OpenNewFile2();
    void ResetCard();

    // The recent-file list; each change ends by handing the menu to ApplyRecentMenu.
    void LoadRecentFiles();
    void UpdateRecentFiles(int16_t position);

    // File > Save as picture.
    void ExportBitmap();

private:
    // Offers to save an unsaved card; false when the save failed and the card must stay.
    bool OfferSave(const QString& text, const QString& title, MsgIcon icon);
    // The chosen path of the desktop's file dialog (starting in mycard); empty when cancelled.
    QString AskFileName(DialogRequest::Kind kind, const QString& title, const QString& filter);
    void SetCaptionTo(const QString& path);
    void ApplyRecentMenu();
    void ApplyCardRecord(CardFileCodec::CheckedCard card);
    bool ExistsOrSay(const QString& path, bool quiet);
    // The elements a card file holds: visible ones of the card's side.
    bool IsSaved(const Element* e) const;
    // Whether the card as it would be saved opens again (its pictures within the reader's budget).
    bool OpensAgainWhenSaved() const;
    // The pixel size the background is stored at: its own.
    QSize StoredBackgroundSize() const;

    // The picture fields of the last record, by the picture's cache key.
    std::unordered_map<qint64, QByteArray> pictureFields_;
};
