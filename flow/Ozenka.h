#pragma once

#include "toolkit/form.h"
#include "ui_Ozenka.h"

// The results window: surname, class, the right and wrong counts of the three levels and a
// grade picture. It is filled while hidden and shown once, at the very end.
class TForm_6 : public Form
{
    Q_OBJECT

public:
    explicit TForm_6(QWidget *parent = nullptr);

    void Button1Click(QObject *Sender);

    QString rightAnswers() const { return ui.Label5->text(); }
    void setRightAnswers(const QString &text);
    QString wrongAnswers() const { return ui.Label6->text(); }
    void setWrongAnswers(const QString &text);
    void setSurname(const QString &text);
    void setSchoolClass(const QString &text);

    // Loads the grade picture that Level III's right count earns from the working folder, still.
    // Throws FileOpenError when the file is missing or is no picture.
    void loadGradePicture(int rightCount);

    // Writes "results.txt" in the working folder from the surname, the class and the two count
    // lines; throws InOutError when it cannot, keeping any earlier file.
    void writeResultsFile() const;

private:
    Ui::TForm_6 ui;
};

extern TForm_6 *Form_6;

namespace results {

// The grade picture's file name for Level III's right count.
QString gradePictureFile(int rightCount);

// The four lines of "results.txt".
QStringList fileLines(const QString &surname, const QString &schoolClass, const QString &rightAnswers,
                      const QString &wrongAnswers);

} // namespace results
