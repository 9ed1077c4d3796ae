#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The switch the menu entry starts the program with: it then works in the child's own folder
// instead of the folder it was started in (a menu starts programs in "/" or the home folder).
inline constexpr char userFolderSwitch[] = "--user-folder";

// "Ступени" in the home folder, where a program started from the menu works.
QString userFolder();

// Makes the folder the program works in current: the user's own one, created when missing,
// when the arguments hold the switch; otherwise the folder it was started in stays. Also notes
// where the installed program's data are, next to programFolder. False with an error box when
// the user's folder cannot be made.
bool enterWorkingFolder(const QStringList &arguments, const QString &programFolder);

// A grade picture by name: the one in the working folder wins, else the installed one; the bare
// name when neither is there, so the error names the file the teacher should put in.
QString gradePicturePath(const QString &name);

} // namespace app
