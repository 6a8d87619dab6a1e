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

// Copies the shipped mycard into the data folder until one start has copied all of it: every
// category folder and template, never over a file or link of the same name. Only a complete copy
// is marked done, so a first start cut off (killed, a full disk) is completed at the next; once
// done, later starts change nothing, so what the user deleted stays deleted. False when something
// could not be written (a read-only home): the program still runs on what there is.
bool SeedCards(const QString& shippedMycard);
// SeedCards at the program's start, and a message when the data folder could not take the
// templates, rather than an empty template chooser and no word why.
void SeedCardsAtStart(const QString& shippedMycard);

}  // namespace UserFolder
