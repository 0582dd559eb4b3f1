/*
 * Shows modal boxes over the owner and blocks until they are closed. Both input variants run
 * through ask, where the optional cursor alone decides between selecting the whole text and
 * placing the cursor.
 */
#include "QtPrompts.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

QString QtPrompts::input(const QString& prompt, const QString& title, const QString& defaultText) {
    return ask(prompt, title, defaultText, std::nullopt);
}

QString QtPrompts::inputAt(const QString& prompt, const QString& title, const QString& text,
                           int cursor) {
    return ask(prompt, title, text, cursor);
}

QString QtPrompts::ask(const QString& prompt, const QString& title, const QString& text,
                       std::optional<int> cursor) {
    QInputDialog dialog(m_owner);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(text);
    dialog.setInputMode(QInputDialog::TextInput);
    // The dialog is the timer's context object, so the call is dropped if the dialog is gone
    // before it fires, and the captured reference never dangles.
    if (cursor) {
        // The dialog selects the whole text as it shows, so the cursor is
        // set once it is shown, as its loop begins.
        QTimer::singleShot(0, &dialog, [&dialog, at = *cursor] {
            if (auto* field = dialog.findChild<QLineEdit*>()) {
                field->deselect();
                field->setCursorPosition(at);
            }
        });
    }
    // Cancel gives a null string, which also counts as empty: isEmpty cannot tell it from an empty
    // field confirmed with OK.
    if (dialog.exec() != QDialog::Accepted) {
        return QString();
    }
    return dialog.textValue();
}

void QtPrompts::warning(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, m_owner);
    box.exec();
}
