/*
 * Builds the results window and fills it from what the level-end steps pass in. Each setter
 * resizes its label to the new text. The count lines are read back from the labels when the
 * results file is written, so the file holds whatever the labels show.
 */
#include "flow/Ozenka.h"

#include "app/folders.h"
#include "app/stage.h"
#include "flow/fio.h"
#include "toolkit/edit.h"
#include "toolkit/errors.h"
#include "toolkit/gif.h"
#include "toolkit/handlers.h"
#include "toolkit/textfile.h"

#include <QFileInfo>
#include <QFile>

TForm_6 *Form_6 = nullptr;

namespace {

// adjustSize lets the label grow to fit longer text, such as the counts that later levels append.
void setAutoSizedText(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

TForm_6::TForm_6(QWidget *parent)
    : Form(parent)
{
    // Resizable, but with no system menu and no buttons in the title bar.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui.setupUi(this);
    finishLayout();
    ui.Button1->setFocus();
    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_6::Button1Click);
}

void TForm_6::Button1Click(QObject *)
{
    app::confirmExit();
}

void TForm_6::setRightAnswers(const QString &text)
{
    setAutoSizedText(ui.Label5, text);
}

void TForm_6::setWrongAnswers(const QString &text)
{
    setAutoSizedText(ui.Label6, text);
}

void TForm_6::setSurname(const QString &text)
{
    setAutoSizedText(ui.Label7, text);
}

void TForm_6::setSchoolClass(const QString &text)
{
    setAutoSizedText(ui.Label8, text);
}

void TForm_6::loadGradePicture(int rightCount)
{
    const QString name = app::gradePicturePath(results::gradePictureFile(rightCount));
    QFile file(name);
    // A folder, a missing path or an unreadable file fails here before anything is read.
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly))
        throw toolkit::FileOpenError(QStringLiteral("Cannot open file %1").arg(name));
    const QByteArray bytes = file.readAll();
    // A read error after a successful open is reported with the same message as a failed open.
    if (file.error() != QFileDevice::NoError)
        throw toolkit::FileOpenError(QStringLiteral("Cannot open file %1").arg(name));
    // A file cut short is refused whole rather than shown half drawn.
    const QImage picture = toolkit::isCompleteGif(bytes) ? QImage::fromData(bytes, "gif") : QImage();
    // A truncated GIF and data Qt cannot decode both end here, and the picture shown before is
    // left in place.
    if (picture.isNull())
        throw toolkit::FileOpenError(QStringLiteral("%1 is not a valid GIF picture").arg(name));
    ui.Image2->setImage(picture);
}

void TForm_6::writeResultsFile() const
{
    const QStringList lines = results::fileLines(Form_8->surname(), Form_8->schoolClass(), rightAnswers(),
                                                 wrongAnswers());
    // The four lines are encoded by windows1251Lines and written through replaceFile; any failure
    // propagates to endLevel3's caller.
    toolkit::replaceFile(QStringLiteral("results.txt"), toolkit::windows1251Lines(lines));
}

namespace results {

QString gradePictureFile(int rightCount)
{
    // 0 or 1 right gives lion1.gif, 2 or 3 gives pegasus01.gif, and 4 or more gives ala5.gif; e.g.
    // 3 right picks pegasus01.gif.
    if (rightCount < 2)
        return QStringLiteral("lion1.gif");
    if (rightCount < 4)
        return QStringLiteral("pegasus01.gif");
    return QStringLiteral("ala5.gif");
}

QStringList fileLines(const QString &surname, const QString &schoolClass, const QString &rightAnswers,
                      const QString &wrongAnswers)
{
    // The second label starts with a Latin k, as results files always have. Each entry stays on
    // its own line, so the file always has four.
    return {QStringLiteral("фамилия :") + toolkit::singleLine(surname),
            QStringLiteral("kласс :") + toolkit::singleLine(schoolClass), toolkit::singleLine(rightAnswers),
            toolkit::singleLine(wrongAnswers)};
}

} // namespace results
