/*
 * Shows each prompt as a modal box over the owner and returns once the user has closed it.
 */
#include "QtPrompts.h"

#include <QInputDialog>
#include <QMessageBox>

QString QtPrompts::input(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog dialog(m_owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setInputMode(QInputDialog::TextInput);
    // An emptied field confirmed with OK also satisfies isEmpty(), just as this null text does.
    if (dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    return dialog.textValue();
}

void QtPrompts::warning(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, m_owner);
    box.exec();
}
