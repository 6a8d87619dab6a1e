#pragma once
#include <QDialog>

class QPushButton;

// The template chooser shown over the designer at start-up and from the New menu.
class frmAbout4 : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout4(QWidget* parent = nullptr);

    QPushButton* OpenTemplateButton() const { return open_; }
    QPushButton* BlankCardButton() const { return blank_; }

private:
    QPushButton* open_ = nullptr;
    QPushButton* blank_ = nullptr;
};
