/*
 * Checks the picture export dialog in two ways. Some tests build ExportDialog directly, set boxes
 * and read settings(), a label or the visible rows back. The others call ExportDialog::ask(),
 * which blocks until the dialog closes, so a ModalDriver has to be given its script beforehand.
 * The script works the boxes and clicks a button, after which ask() returns either settings or an
 * empty optional. Widgets are looked up by object name, and a wrong name aborts the run.
 */
#include "ExportDialog.h"
#include "ModalDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

template <typename T> T* child(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(name);
    if (!widget) {
        qFatal("no %s", name);
    }
    return widget;
}

void choose(QWidget& dialog, PictureFormat format) {
    auto* box = child<QComboBox>(dialog, "cboFormat");
    // The entry is found by its stored format number, so the order of the list does not matter
    // here. Without such an entry findData() gives -1, which leaves no entry selected.
    box->setCurrentIndex(box->findData(int(format)));
}

} // namespace

class ExportDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Needed for the decimal comma in the printed size, such as 15,2.
    void init() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void startsFromTheSettingsGiven();
    void showsTheRowsOfTheFormat_data();
    void showsTheRowsOfTheFormat();
    void tellsThePrintedSize();
    void confirmedSettings();
    void cancelKeepsNothing();
    void boxesKeepToTheLimits();
};

void ExportDialogTest::startsFromTheSettingsGiven() {
    PictureSettings s;
    s.format = PictureFormat::Svg;
    s.pixels = QSize(3000, 2000);
    s.dpi = 600;
    s.centimetres = QSizeF(12.5, 8);
    s.linePixels = 2;
    // The box must keep two decimals, since one that rounds to a single place could not give 0.35
    // back.
    s.lineMillimetres = 0.35;
    s.formula = true;
    s.counts = false;
    ExportDialog dialog(nullptr, s);
    const PictureSettings shown = dialog.settings();
    QCOMPARE(shown.format, PictureFormat::Svg);
    QCOMPARE(shown.pixels, QSize(3000, 2000));
    QCOMPARE(shown.dpi, 600);
    QCOMPARE(shown.centimetres, QSizeF(12.5, 8));
    QCOMPARE(shown.linePixels, 2.0);
    QCOMPARE(shown.lineMillimetres, 0.35);
    QCOMPARE(shown.formula, true);
    QCOMPARE(shown.counts, false);
    QCOMPARE(dialog.windowTitle(), QString("Bild exportieren"));
}

void ExportDialogTest::showsTheRowsOfTheFormat_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("bitmap");
    QTest::newRow("PNG") << int(PictureFormat::Png) << true;
    QTest::newRow("SVG") << int(PictureFormat::Svg) << false;
    QTest::newRow("PDF") << int(PictureFormat::Pdf) << false;
    QTest::newRow("TikZ") << int(PictureFormat::Tikz) << false;
}

void ExportDialogTest::showsTheRowsOfTheFormat() {
    QFETCH(int, format);
    QFETCH(bool, bitmap);
    ExportDialog dialog(nullptr, PictureSettings{});
    dialog.show();
    // isVisible() needs the dialog itself to be shown, so it is opened before the format is chosen
    // and the rows are checked.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    choose(dialog, PictureFormat(format));
    for (const char* name : {"spnBreitePixel", "spnHoehePixel", "spnAufloesung", "spnLiniePixel"}) {
        QCOMPARE(child<QWidget>(dialog, name)->isVisible(), bitmap);
    }
    for (const char* name : {"spnBreiteCm", "spnHoeheCm", "spnLinieMm"}) {
        QCOMPARE(child<QWidget>(dialog, name)->isVisible(), !bitmap);
    }
    QVERIFY(child<QCheckBox>(dialog, "chkFormel")->isVisible());
    QVERIFY(child<QCheckBox>(dialog, "chkZaehlungen")->isVisible());
}

void ExportDialogTest::tellsThePrintedSize() {
    ExportDialog dialog(nullptr, PictureSettings{});
    QCOMPARE(child<QLabel>(dialog, "lblDruckgroesse")->text(), QString("gedruckt 15,2 × 10,2 cm"));
    // The pixel counts stay as they are, so the higher resolution shrinks the print: at 600 the
    // 15.2 by 10.2 cm become 7.6 by 5.1, half of each.
    child<QSpinBox>(dialog, "spnAufloesung")->setValue(600);
    QCOMPARE(child<QLabel>(dialog, "lblDruckgroesse")->text(), QString("gedruckt 7,6 × 5,1 cm"));
}

void ExportDialogTest::confirmedSettings() {
    ModalDriver modal;
    modal.expect({answers::as<ExportDialog>([](ExportDialog& dialog) {
        choose(dialog, PictureFormat::Pdf);
        child<QDoubleSpinBox>(dialog, "spnBreiteCm")->setValue(18);
        child<QDoubleSpinBox>(dialog, "spnHoeheCm")->setValue(12.5);
        child<QCheckBox>(dialog, "chkZaehlungen")->setChecked(true);
        child<QPushButton>(dialog, "cmdOK")->click();
    })});
    const std::optional<PictureSettings> s = ExportDialog::ask(nullptr, PictureSettings{});
    // Checked first, so that a script that did not run through is told apart from wrong settings.
    QCOMPARE(modal.unfinished(), QString());
    QVERIFY(s);
    QCOMPARE(s->format, PictureFormat::Pdf);
    QCOMPARE(s->centimetres, QSizeF(18, 12.5));
    QCOMPARE(s->counts, true);
    QCOMPARE(s->formula, false);
    // What the format does not use stays as it was.
    QCOMPARE(s->pixels, PictureSettings{}.pixels);
}

void ExportDialogTest::cancelKeepsNothing() {
    ModalDriver modal;
    modal.expect({answers::as<ExportDialog>([](ExportDialog& dialog) {
        child<QSpinBox>(dialog, "spnBreitePixel")->setValue(640);
        child<QPushButton>(dialog, "cmdAbbrechen")->click();
    })});
    // The changed width is dropped: cancelling gives an empty optional, not the settings passed
    // in.
    QVERIFY(!ExportDialog::ask(nullptr, PictureSettings{}));
    QCOMPARE(modal.unfinished(), QString());
}

void ExportDialogTest::boxesKeepToTheLimits() {
    ExportDialog dialog(nullptr, PictureSettings{});
    auto* width = child<QSpinBox>(dialog, "spnBreitePixel");
    // setValue() clamps to the range of the box, so a value past either end reads back as the
    // limit itself.
    width->setValue(100000);
    QCOMPARE(width->value(), pictureLimits::maxPixels);
    width->setValue(1);
    QCOMPARE(width->value(), pictureLimits::minPixels);
    auto* line = child<QDoubleSpinBox>(dialog, "spnLinieMm");
    line->setValue(0);
    QCOMPARE(line->value(), pictureLimits::minLineMillimetres);
    // The width is at its minimum by now, so the limits of the boxes must agree with those
    // settingsProblem() applies.
    QVERIFY(settingsProblem(dialog.settings()).isEmpty());
}

QTEST_MAIN(ExportDialogTest)
#include "tst_export_dialog.moc"
