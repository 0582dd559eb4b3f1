/*
 * Tests the animation dialog by setting its boxes from code and reading back which rows show and
 * what settings() returns. Boxes are found through child() by object name, so the names written
 * here must match those given in the dialog. Each test builds a fresh dialog with its own
 * ScriptedPrompts, whose warned list tells afterwards which warnings were given. The _data
 * functions supply the rows that the test of the same name fetches.
 */
#include "AnimationDialog.h"
#include "ScriptedPrompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTest>

namespace {

template <typename T> T* child(QWidget& dialog, const char* name) {
    // The search covers nested children too. A missing widget ends the whole run through qFatal,
    // so callers use the result without a null check.
    T* widget = dialog.findChild<T*>(name);
    if (!widget) {
        qFatal("no %s", name);
    }
    return widget;
}

} // namespace

class AnimationDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row. The number texts below need it: under German 0.75 is shown as
    // 0,75, and the point in 1.000,5 is a group separator.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void showsTheRowsOfTheMotion_data();
    void showsTheRowsOfTheMotion();
    void palettesOfAGifOnly_data();
    void palettesOfAGifOnly();
    void readsEitherSeparator();
    void refusedEntryKeepsItOpen_data();
    void refusedEntryKeepsItOpen();
};

void AnimationDialogTest::showsTheRowsOfTheMotion_data() {
    QTest::addColumn<int>("motion");
    QTest::addColumn<bool>("radius");
    QTest::addColumn<bool>("centre");
    QTest::newRow("radius") << int(Motion::Radius) << true << false;
    QTest::newRow("centre") << int(Motion::Centre) << false << true;
    // Walk uses neither group of rows, so both flags are false.
    QTest::newRow("walk") << int(Motion::Walk) << false << false;
}

void AnimationDialogTest::showsTheRowsOfTheMotion() {
    QFETCH(int, motion);
    QFETCH(bool, radius);
    QFETCH(bool, centre);
    ScriptedPrompts prompts;
    AnimationDialog dialog(nullptr, {}, &prompts);
    // The enumerator serves as the index in the combo box, so the entries must stand in the order
    // of Motion; the last comparison fails otherwise.
    child<QComboBox>(dialog, "cboBewegung")->setCurrentIndex(motion);
    for (const char* name : {"txtVonRadius", "txtBisRadius", "cboVerlauf"}) {
        // isVisibleTo() tells whether the widget would show if the dialog did, so the dialog need
        // not be opened.
        QCOMPARE(child<QWidget>(dialog, name)->isVisibleTo(&dialog), radius);
    }
    for (const char* name : {"txtZielRe", "txtZielIm"}) {
        QCOMPARE(child<QWidget>(dialog, name)->isVisibleTo(&dialog), centre);
    }
    QCOMPARE(int(dialog.settings().motion.kind), motion);
}

void AnimationDialogTest::palettesOfAGifOnly_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("palette");
    QTest::newRow("GIF") << int(FilmFormat::Gif) << true;
    QTest::newRow("MP4") << int(FilmFormat::Mp4) << false;
    QTest::newRow("WebM") << int(FilmFormat::WebM) << false;
}

void AnimationDialogTest::palettesOfAGifOnly() {
    QFETCH(int, format);
    QFETCH(bool, palette);
    ScriptedPrompts prompts;
    AnimationDialog dialog(nullptr, {}, &prompts);
    child<QComboBox>(dialog, "cboFormat")->setCurrentIndex(format);
    QCOMPARE(child<QWidget>(dialog, "cboPalette")->isVisibleTo(&dialog), palette);
    QCOMPARE(int(dialog.settings().format), format);
}

void AnimationDialogTest::readsEitherSeparator() {
    ScriptedPrompts prompts;
    AnimationSettings start;
    start.motion.from = 0.75;
    AnimationDialog dialog(nullptr, start, &prompts);
    QCOMPARE(child<QLineEdit>(dialog, "txtVonRadius")->text(), QString("0,75"));
    child<QLineEdit>(dialog, "txtBisRadius")->setText("2.5");
    child<QComboBox>(dialog, "cboVerlauf")->setCurrentIndex(1);
    child<QComboBox>(dialog, "cboPalette")->setCurrentIndex(1);
    // accept() has to read the typed 2.5 although the locale itself writes 2,5.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const AnimationSettings s = dialog.settings();
    QCOMPARE(s.motion.from, 0.75);
    QCOMPARE(s.motion.to, 2.5);
    QVERIFY(!s.motion.logarithmic);
    QVERIFY(s.sharedPalette);
    QVERIFY(prompts.warned.empty());
}

void AnimationDialogTest::refusedEntryKeepsItOpen_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("warning");
    QTest::newRow("not a number") << "txtVonRadius"
                                  << "klein"
                                  << "„klein“ ist keine Zahl.";
    QTest::newRow("grouped digits") << "txtBisRadius"
                                    << "1.000,5"
                                    << "„1.000,5“ ist keine Zahl.";
    QTest::newRow("radius 0") << "txtVonRadius"
                              << "0"
                              << "Anfangs- und Endradius müssen größer als 0 sein.";
    QTest::newRow("negative radius") << "txtBisRadius"
                                     << "-2"
                                     << "Anfangs- und Endradius müssen größer als 0 sein.";
}

void AnimationDialogTest::refusedEntryKeepsItOpen() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, warning);
    ScriptedPrompts prompts;
    AnimationDialog dialog(nullptr, {}, &prompts);
    // The dialog must be opened first: isVisible() is false for a dialog that was not shown, so
    // the check after accept() would fail whatever accept() did.
    dialog.show();
    child<QLineEdit>(dialog, qPrintable(box))->setText(text);
    dialog.accept();
    QVERIFY(dialog.isVisible());
    // The count comes before the index: QCOMPARE leaves the function on a mismatch, so warned[0]
    // is not read from an empty list.
    QCOMPARE(prompts.warned.size(), std::size_t(1));
    QCOMPARE(prompts.warned[0].text, warning);
    QCOMPARE(prompts.warned[0].title, QString("Animation exportieren"));
}

QTEST_MAIN(AnimationDialogTest)
#include "tst_animation_dialog.moc"
