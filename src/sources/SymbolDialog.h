#pragma once
#include <QDialog>

class QLabel;
class QListWidget;
class CardSurface;

// The insert-symbol dialog "插入符号": a grid of symbols with a preview. OK (the button,
// Enter or a double click) puts the previewed symbol into the current element's caption.
class SymbolDialog : public QDialog {
    Q_OBJECT
public:
    SymbolDialog(CardSurface& card, QWidget* parent = nullptr);

    static const QStringList& Symbols();
    QString Previewed() const;
    void Preview(int index);
    void Ok_Click();
    void Cancel_Click();

private:
    void Finish();

    CardSurface& card_;
    QListWidget* grid_ = nullptr;
    QLabel* preview_ = nullptr;
};
