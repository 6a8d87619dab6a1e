#pragma once
#include <QWidget>

// The splash window shown while the designer loads.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(const QString& appTitle, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString title_;
};
