#pragma once
#include <QWidget>

// The update window. It is loaded hidden at start-up; loading clears what an earlier
// update left in the program folder. It refuses to close while an update is busy.
class Frmmm : public QWidget {
    Q_OBJECT
public:
    explicit Frmmm(bool& updateBusy, QWidget* parent = nullptr);

    // The files an update leaves in the program folder.
    static QStringList LeftoverFiles();
    void Form_Load();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool& UpdateBusy;
};
