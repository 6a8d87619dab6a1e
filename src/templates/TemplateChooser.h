#pragma once
#include <QDialog>
#include <functional>
#include <memory>

#include "card/CardHooks.h"
#include "card/DesignerState.h"
#include "card/CardSurface.h"

class CardView;
class QAbstractButton;
class QLabel;
class QListWidget;
class QListWidgetItem;

// The template chooser: categories are the folders of mycard, templates the card files in
// them. A template is previewed in the chooser's own card surface; the designer is untouched
// until the user opens it.
class TemplateChooser : public QDialog {
    Q_OBJECT
public:
    TemplateChooser(DesignerState& designer, QWidget* parent = nullptr);
    ~TemplateChooser() override;

    // The designer's side: open the chosen template, or start a blank card.
    std::function<void()> OpenChosenTemplate;
    std::function<void()> OpenNewFile2;

    void Form_Load();
    void categoryList_Click();
    void templateList_Click();
    void PreviewTemplate();
    void CommandButton_Click(int index);
    // Adding and deleting categories and templates.
    bool AddCategory(const QString& name);
    bool DeleteCategory();
    bool AddTemplate(const QString& sourceFile);
    bool DeleteTemplate();

    QString CategoryFolder() const;
    QListWidget* CategoryList() const { return categoryList_; }
    QListWidget* TemplateList() const { return templateList_; }
    CardView* CardPreview() const { return cardPreview_; }
    QLabel* PreviewHint() const { return previewHint_; }
    QAbstractButton* Button(int i) const { return buttons_[i]; }
    CardSurface& PreviewCard() { return *previewCard_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillTemplates();

    DesignerState& designer_;
    DesignerState previewState_;
    CardHooks previewHooks_;
    std::unique_ptr<CardSurface> previewCard_;
    bool previewing_ = false;
    QListWidget* categoryList_ = nullptr;
    QListWidget* templateList_ = nullptr;
    CardView* cardPreview_ = nullptr;
    QLabel* previewHint_ = nullptr;
    QAbstractButton* buttons_[6] = {};
};
