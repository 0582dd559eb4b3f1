/*
 * Adds the button row to a dialog whose form is already built and puts both into the dialog's
 * layout.
 */
#include "FormDialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

void finishFormDialog(QDialog& dialog, QFormLayout* form) {
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QCoreApplication::translate("FormDialog", "OK"),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    buttons
        ->addButton(QCoreApplication::translate("FormDialog", "Abbrechen"),
                    QDialogButtonBox::RejectRole)
        ->setObjectName("cmdAbbrechen");
    // QDialog::accept is virtual, so "OK" reaches the override of a derived dialog, which can
    // refuse to close.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The dialog follows its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
