/*
 * Checks that the captions of the main window, the coefficient dialog and the about box fit the
 * controls that hold them. A test builds its window, polishes it and gives overflows() a list of
 * object names; each control found goes to overflow(), which returns an empty string for a fit and
 * a sentence for a problem. The sentences are joined into the failure message, so one run names
 * the misfits of a window together. initTestCase() has to apply the application look first, since
 * the measuring depends on its font.
 */
#include "ApplicationLook.h"
#include "MainWindowFixture.h"
#include "ScriptedPrompts.h"
#include "frmAbout.h"
#include "frmPolynom.h"
#include "modKomplex.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>

namespace {

QString describe(const QWidget* control, const QString& text, QSizeF needed, QSizeF room) {
    return QString("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
        .arg(control->objectName(), text)
        .arg(needed.width(), 0, 'g', 4)
        .arg(needed.height(), 0, 'g', 4)
        .arg(room.width(), 0, 'g', 4)
        .arg(room.height(), 0, 'g', 4);
}

// What a caption takes on one line: its advance, or its ink where that
// reaches further, and the font's line height.
QSizeF oneLine(const QFontMetricsF& metrics, const QString& text) {
    return QSizeF(
        std::max(metrics.horizontalAdvance(text), metrics.tightBoundingRect(text).right()),
        metrics.height());
}

// Measures the caption of a label, check box or button with the control's own
// font against the room the control gives it; empty when it fits.
QString overflow(const QWidget* control) {
    // Given the control as paint device, the metrics follow its resolution and not that of some
    // other screen.
    const QFontMetricsF metrics(control->font(), control);
    QString text;
    QSizeF needed;
    QSizeF room;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        text = label->text();
        const int margin = label->margin();
        // The margin lies inside the contents rectangle, so it comes off on all four sides: 100 x
        // 20 with a margin of 2 leaves 96 x 16.
        const QRectF area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        room = area.size();
        // Wrapped text is laid out in the width at hand, so too much of it shows as excess height;
        // a single word wider than the area still shows as excess width.
        needed = label->wordWrap()
                     ? metrics.boundingRect(area, int(label->alignment()) | Qt::TextWordWrap, text)
                           .size()
                     : oneLine(metrics, text);
    } else if (const auto* box = qobject_cast<const QCheckBox*>(control)) {
        text = box->text();
        const QStyle* style = box->style();
        const QSizeF caption = oneLine(metrics, text);
        // Indicator, spacing and caption stand side by side, so widths add up while the taller
        // part sets the height: 13 + 6 + 80 needs 99 px.
        needed = QSizeF(
            style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) + caption.width(),
            std::max<qreal>(style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box),
                            caption.height()));
        room = box->size();
    } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        // A style may keep a frame free around default and auto-default buttons, which leaves less
        // room for the text, so both flags must reach the option.
        if (button->isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
        if (button->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        needed = oneLine(metrics, text);
        room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
    } else {
        // A control of another kind is reported as a problem; otherwise it would pass unmeasured.
        return control->objectName() + " has no caption to measure";
    }
    // An empty text would fit in any room and hide a caption that was never set.
    if (text.isEmpty()) {
        return control->objectName() + " has no caption";
    }
    if (needed.width() > room.width() || needed.height() > room.height()) {
        return describe(control, text, needed, room);
    }
    return {};
}

QStringList overflows(const QWidget& window, const QStringList& names) {
    QStringList found;
    for (const QString& name : names) {
        const auto* control = window.findChild<QWidget*>(name);
        // A renamed control has to fail the test, not drop out of it silently.
        if (!control) {
            found << name + " is missing";
            continue;
        }
        const QString problem = overflow(control);
        if (!problem.isEmpty()) {
            found << problem;
        }
    }
    return found;
}

} // namespace

// Every caption of every window fits its designed control in the font the
// program uses, at whatever scale the test runs.
class CaptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void mainWindow();
    void coefficientDialog_data();
    void coefficientDialog();
    void aboutBox();
};

void CaptionsTest::initTestCase() {
    applyApplicationLook(*qApp);
    // Measured in a fallback font, the fit would say nothing about the program.
    const QFont font = QApplication::font();
    const QFontInfo resolved(font);
    // QFontInfo tells the font actually matched, QFont only the one asked for.
    QVERIFY2(resolved.family() == font.family(),
             qPrintable(QString("the application font \"%1\" is not installed; fontconfig "
                                "gave \"%2\" instead")
                            .arg(font.family(), resolved.family())));
    // The right family could still come in a bold or italic face, whose widths differ.
    QCOMPARE(resolved.styleName(), "Regular");
}

void CaptionsTest::mainWindow() {
    MainWindowFixture w;
    w.window.ensurePolished();
    const QStringList found =
        overflows(w.window, {"lblPolynom", "lblZentrum", "lblRadius", "chkAusschnitt"});
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

void CaptionsTest::coefficientDialog_data() {
    QTest::addColumn<int>("degree");
    // One row per degree, so a failure names the degree and the others still run.
    for (int n = 1; n <= 66; ++n) {
        QTest::addRow("degree %d", n) << n;
    }
}

void CaptionsTest::coefficientDialog() {
    QFETCH(int, degree);
    modKomplex model;
    model.setDegree(static_cast<std::int16_t>(degree));
    ScriptedPrompts prompts;
    // Declared after the model and the prompts, the dialog is destroyed before them.
    frmPolynom dialog(nullptr, model.Grad, model, prompts,
                      {[](const QString&) {}, [] { return true; }});
    dialog.ensurePolished();
    QStringList names = {"cmdOK", "cmdAbbrechen"};
    // Degree n has n + 1 coefficients: degree 2 gives the indices 0 to 2, thus nine labels besides
    // the two buttons.
    for (int k = 0; k <= degree; ++k) {
        for (const char* family : {"lblA", "lblB", "lblC"}) {
            names << QString("%1(%2)").arg(family).arg(k);
        }
    }
    const QStringList found = overflows(dialog, names);
    QVERIFY2(found.isEmpty(),
             qPrintable(QString("degree %1: %2").arg(degree).arg(found.join("; "))));
}

void CaptionsTest::aboutBox() {
    QWidget owner;
    // Declared after its parent, the box is destroyed first and leaves the parent's child list; in
    // the other order the parent would delete an object on the stack.
    frmAbout about(&owner);
    about.ensurePolished();
    const QStringList found =
        overflows(about, {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer", "cmdOK"});
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
}

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
