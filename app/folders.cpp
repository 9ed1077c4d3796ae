/*
 * Picks the folder the program works in and finds grade pictures there or in the installed grades
 * folder. enterWorkingFolder records that installed folder, so gradePicturePath must be called
 * after it; before that call it returns names unchanged.
 */
#include "app/folders.h"

#include "toolkit/errors.h"

#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

QString s_gradesFolder;

} // namespace

QString userFolder()
{
    return QDir::home().filePath(QStringLiteral("Ступени"));
}

bool enterWorkingFolder(const QStringList &arguments, const QString &programFolder)
{
    // Recorded before the switch is checked, so the installed grades are found whichever folder is
    // used.
    s_gradesFolder = QDir(programFolder).filePath(QStringLiteral(STUPENI_GRADES_FROM_PROGRAM));
    if (!arguments.contains(QLatin1String(userFolderSwitch)))
        return true;
    const QString folder = userFolder();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        toolkit::showErrorBox(QStringLiteral("Cannot create folder %1").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    return true;
}

QString gradePicturePath(const QString &name)
{
    if (QFileInfo(name).isFile() || s_gradesFolder.isEmpty())
        return name;
    const QString installed = QDir(s_gradesFolder).filePath(name);
    return QFileInfo(installed).isFile() ? installed : name;
}

} // namespace app
