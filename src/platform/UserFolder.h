#pragma once
#include <QString>

// The user's data folder, $XDG_DATA_HOME/vexmora (usually ~/.local/share/vexmora): what the user
// writes lives here (mycard with its categories and added templates, the user's cards), since an
// installed program folder is read-only.
namespace UserFolder {

QString Path();
// Tests give every case a folder of its own.
void SetPath(const QString& folder);

// A file or folder inside the user's data folder: UserFolder::File("mycard").
QString File(const QString& name);

// On the first start (no mycard in the data folder yet) copies the shipped mycard there: every
// category folder and template, never overwriting a file of the same name. Later starts change
// nothing, so what the user deleted stays deleted. False when something could not be written (a
// read-only home): the program still runs on what there is.
bool SeedCards(const QString& shippedMycard);

}  // namespace UserFolder
