#pragma once
#include <QDialog>
#include <functional>

#include "sources/JobTitles.h"

class QLineEdit;
class QListWidget;
class QLabel;

// The job-title window: Chinese titles and their English names side by side, searched by
// the pinyin initials typed into the search box. A double click on a title of either list
// hands that title to the caller and closes the window.
class JobTitleWindow : public QDialog {
    Q_OBJECT
public:
    // designerText: the designer's caption box, whose initials start the search.
    JobTitleWindow(const QString& designerText, QWidget* parent = nullptr);

    std::function<void(const QString&)> TitleChosen;

    QLineEdit* SearchBox() const { return search_; }
    QListWidget* ChineseList() const { return chinese_; }
    QListWidget* EnglishList() const { return english_; }
    const JobTitles& Titles() const { return titles_; }

    void searchBox_Change();
    // A double click on row `row` of ChineseList (english false) or EnglishList (english true).
    void List_DblClick(bool english, int row);

private:
    JobTitles titles_;
    std::vector<const JobTitles::Entry*> shown_;
    QLineEdit* search_ = nullptr;
    QListWidget* chinese_ = nullptr;
    QListWidget* english_ = nullptr;
    QLabel* count_ = nullptr;
};

// Shows the window modally; a chosen title goes to writeBack.
void ShowJobTitleWindow(QWidget* parent, const QString& designerText, const std::function<void(const QString&)>& writeBack);
