/*
 * Answers the modal boxes that QtPrompts opens and checks what they showed and what the call gave
 * back. A prompt blocks until its box is closed, so each test first queues an answer in
 * ModalDriver; the answer runs while the box is open, copies what it sees into local variables and
 * then closes the box as a user would. The comparisons follow once the call has returned, together
 * with a check that the driver has no answer left over.
 */
#include "ModalDriver.h"
#include "QtPrompts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Ok and ReturnKey accept the text; the other four are ways to cancel. The test data carries the
// values as int, and input() casts them back.
enum class Answer { Ok, ReturnKey, Cancel, EscapeKey, Close, Reject };

} // namespace

class QtPromptsTest : public QObject {
    Q_OBJECT
private slots:
    void input_data();
    void input();
    void inputAtCursor();
    void warning();
};

// The tests expect an empty string for a cancelled box and also for one accepted with an emptied
// field, so the result alone does not tell these two apart.
void QtPromptsTest::input_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ok with typed text") << "2,5" << int(Answer::Ok) << "2,5";
    // A null string means that the field is left alone, so the default "-0,6" comes back. The next
    // row's "" is empty but not null and means that the field is cleared.
    QTest::newRow("ok with the default unchanged") << QString() << int(Answer::Ok) << "-0,6";
    QTest::newRow("ok with the field emptied") << "" << int(Answer::Ok) << "";
    // The spaces around the 7 must come back too: the prompt does not trim what was typed.
    QTest::newRow("return key") << " 7 " << int(Answer::ReturnKey) << " 7 ";
    QTest::newRow("cancel") << "2,5" << int(Answer::Cancel) << "";
    QTest::newRow("escape key") << "2,5" << int(Answer::EscapeKey) << "";
    QTest::newRow("closing the box") << "2,5" << int(Answer::Close) << "";
    QTest::newRow("rejected") << "2,5" << int(Answer::Reject) << "";
}

void QtPromptsTest::input() {
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, expected);

    QWidget owner;
    owner.show();
    QtPrompts prompts(&owner);

    // Filled by the answer while the box is open, since the box may be gone when the call returns.
    // The defaults are values that the checks below refuse.
    struct Seen {
        bool inputDialog = false;
        QWidget* parent = nullptr;
        QString title;
        QString label;
        QString prefilled;
        bool hasButtons = false;
    } seen;
    ModalDriver modal;
    modal.expect({[&](QWidget& shown) {
        auto* dialog = qobject_cast<QInputDialog*>(&shown);
        auto* field = shown.findChild<QLineEdit*>();
        auto* buttons = shown.findChild<QDialogButtonBox*>();
        if (dialog == nullptr || field == nullptr || buttons == nullptr) {
            return;
        }
        seen.inputDialog = true;
        seen.parent = dialog->parentWidget();
        seen.title = dialog->windowTitle();
        seen.label = dialog->labelText();
        seen.prefilled = field->text();
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
        // Exactly OK and Cancel; a third button would fail the test.
        seen.hasButtons = ok != nullptr && cancel != nullptr && buttons->buttons().size() == 2;
        if (!seen.hasButtons) {
            return;
        }
        // The default text is deleted first, so that the typed text replaces it. With "" no key
        // follows and the field stays empty.
        if (!typed.isNull()) {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, typed);
        }
        switch (Answer(answer)) {
        case Answer::Ok:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case Answer::ReturnKey:
            QTest::keyClick(field, Qt::Key_Return);
            break;
        case Answer::Cancel:
            QTest::mouseClick(cancel, Qt::LeftButton);
            break;
        // The key goes to the field, where the user would be typing, and has to reach the dialog
        // from there.
        case Answer::EscapeKey:
            QTest::keyClick(field, Qt::Key_Escape);
            break;
        case Answer::Close:
            dialog->close();
            break;
        case Answer::Reject:
            dialog->reject();
            break;
        }
    }});

    const QString result = prompts.input("Enter a number:", "A title", "-0,6");
    QVERIFY(seen.inputDialog);
    QCOMPARE(seen.parent, &owner);
    QCOMPARE(seen.title, QString("A title"));
    QCOMPARE(seen.label, QString("Enter a number:"));
    QCOMPARE(seen.prefilled, QString("-0,6"));
    QVERIFY(seen.hasButtons);
    QCOMPARE(result, expected);
    // No modal box may be left open behind the prompt.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(modal.unfinished(), QString());
}

// A prompt that comes back at a fault puts the cursor there, the text not
// selected, so that what the user types next goes in at the fault.
void QtPromptsTest::inputAtCursor() {
    QWidget owner;
    owner.show();
    QtPrompts prompts(&owner);
    ModalDriver modal;
    modal.expect({answers::as<QInputDialog>([](QInputDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>();
        QVERIFY(field);
        QTest::keyClicks(field, "+");
        dialog.accept();
    })});

    // Position 4 of "z^2 x" lies between the space and the x, so typing "+" gives "z^2 +x". With
    // the cursor at the end it would be "z^2 x+", and with the text selected just "+".
    QCOMPARE(prompts.inputAt("f(z) =", "Formel", "z^2 x", 4), QString("z^2 +x"));
    QCOMPARE(modal.unfinished(), QString());
}

void QtPromptsTest::warning() {
    QWidget owner;
    owner.show();
    QtPrompts prompts(&owner);

    struct Seen {
        bool messageBox = false;
        QWidget* parent = nullptr;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        int buttons = 0;
        QMessageBox::StandardButton button = QMessageBox::NoButton;
    } seen;
    ModalDriver modal;
    modal.expect({[&](QWidget& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        if (box == nullptr) {
            return;
        }
        seen.messageBox = true;
        seen.parent = box->parentWidget();
        seen.icon = box->icon();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.buttons = int(box->buttons().size());
        // The button is identified and clicked when it is the sole one, so the number of buttons
        // is recorded before.
        if (seen.buttons == 1) {
            seen.button = box->standardButton(box->buttons().first());
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        }
    }});

    // Qt can take "&" as the mark of a shortcut key; the text must still arrive in the box as it
    // was given.
    prompts.warning("Something is wrong & cannot be used.", "A title");
    QVERIFY(seen.messageBox);
    QCOMPARE(seen.parent, &owner);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.title, QString("A title"));
    QCOMPARE(seen.text, QString("Something is wrong & cannot be used."));
    QCOMPARE(seen.buttons, 1);
    QCOMPARE(seen.button, QMessageBox::Ok);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(modal.unfinished(), QString());
}

QTEST_MAIN(QtPromptsTest)
#include "tst_qt_prompts.moc"
