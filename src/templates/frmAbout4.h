#pragma once
#include <QDialog>
#include <functional>
#include <memory>

#include "card/CardHooks.h"
#include "card/DesignerState.h"
#include "card/picSection.h"

class CardView;
class QAbstractButton;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The template chooser: categories are the folders of mycard, templates the card files in
// them. A template is previewed in the chooser's own card surface; the designer is untouched
// until the user opens it.
class frmAbout4 : public QDialog {
    Q_OBJECT
public:
    frmAbout4(DesignerState& designer, QWidget* parent = nullptr);
    ~frmAbout4() override;

    // The designer's side: open the chosen template, or start a blank card.
    std::function<void()> dkylymb;
    std::function<void()> OpenNewFile2;

    void Form_Load();
    void List1_Click();
    void File1_Click();
    void PreviewTemplate();
    void cool_Click(int index);
    // Adding and deleting categories and templates.
    bool AddCategory(const QString& name);
    bool DeleteCategory();
    bool AddTemplate(const QString& sourceFile);
    bool DeleteTemplate();

    QString CategoryFolder() const;
    QListWidget* List1() const { return list1_; }
    QListWidget* File1() const { return file1_; }
    CardView* Picture1() const { return picture1_; }
    QLabel* Picture3() const { return picture3_; }
    QAbstractButton* Button(int i) const { return buttons_[i]; }
    picSection& PreviewCard() { return *previewCard_; }

private:
    void FillTemplates();

    DesignerState& designer_;
    DesignerState previewState_;
    CardHooks previewHooks_;
    std::unique_ptr<picSection> previewCard_;
    bool previewing_ = false;
    QListWidget* list1_ = nullptr;
    QListWidget* file1_ = nullptr;
    CardView* picture1_ = nullptr;
    QLabel* picture3_ = nullptr;
    QAbstractButton* buttons_[6] = {};
};
