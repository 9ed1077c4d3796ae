/*
 * Asks a yes-or-cancel question in an application-modal box; the scope is declared before the box
 * and so outlives it, and the previous window is activated again only once the box is gone.
 */
#include "toolkit/messagebox.h"

#include "toolkit/form.h"

#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

bool confirm(const QString &text)
{
    ModalScope scope;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    QPushButton *yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace toolkit
