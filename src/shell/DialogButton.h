#pragma once
#include <QAbstractButton>
#include <QString>

// A command button of the program's dialogs with the common button settings.
QAbstractButton* MakeDialogButton(QWidget* parent, const QString& objectName, const QString& caption,
                                  const QString& toolTip, const QRect& twips);
