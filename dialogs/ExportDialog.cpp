/*
 * The constructor makes the boxes for bitmap and vector formats side by side, and showFormat()
 * shows the set that fits the format chosen. showPhysicalSize() keeps the printed size in step
 * with pixels and resolution. settings() gathers the boxes into a fresh PictureSettings, which
 * accept() hands to the caller's check before it closes the dialog. ask() wraps this in a modal
 * run.
 */
#include "ExportDialog.h"

#include "FormDialog.h"
#include "Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

namespace {

// As the range clamps the value, it has to be set first; otherwise the default upper end of 99
// would cut a larger size.
QSpinBox* spinBox(QWidget* parent, const char* name, int low, int high, int value,
                  const QString& suffix) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

// The box rounds to its decimals, so what settings() reads back may differ from the value put in:
// 12.34 with one decimal becomes 12.3. The step follows the decimals, 0.05 for two and 0.5 for
// one.
QDoubleSpinBox* decimalBox(QWidget* parent, const char* name, double low, double high, double value,
                           int decimals, const QString& suffix) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setDecimals(decimals);
    box->setRange(low, high);
    box->setSingleStep(decimals > 1 ? 0.05 : 0.5);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

} // namespace

ExportDialog::ExportDialog(QWidget* owner, const PictureSettings& s, ExportCheck check)
    : QDialog(owner), m_check(std::move(check)) {
    using namespace pictureLimits;
    setObjectName("frmExport");
    setWindowTitle(tr("Bild exportieren"));

    m_format = new QComboBox(this);
    m_format->setObjectName("cboFormat");
    // The format travels as item data, not as the index, so entries can be reordered without
    // touching settings().
    m_format->addItem(tr("PNG (Pixelbild)"), int(PictureFormat::Png));
    m_format->addItem(tr("SVG (Vektorgrafik)"), int(PictureFormat::Svg));
    m_format->addItem(tr("PDF (Vektorgrafik)"), int(PictureFormat::Pdf));
    m_format->addItem(tr("TikZ (LaTeX-Dokument)"), int(PictureFormat::Tikz));
    m_format->setCurrentIndex(m_format->findData(int(s.format)));

    m_widthPixels = spinBox(this, "spnBreitePixel", minPixels, maxPixels, s.pixels.width(), " px");
    m_heightPixels = spinBox(this, "spnHoehePixel", minPixels, maxPixels, s.pixels.height(), " px");
    m_dpi = spinBox(this, "spnAufloesung", minDpi, maxDpi, s.dpi, " dpi");
    m_physical = new QLabel(this);
    m_physical->setObjectName("lblDruckgroesse");
    m_widthCm = decimalBox(this, "spnBreiteCm", minCentimetres, maxCentimetres,
                           s.centimetres.width(), 1, " cm");
    m_heightCm = decimalBox(this, "spnHoeheCm", minCentimetres, maxCentimetres,
                            s.centimetres.height(), 1, " cm");
    m_linePixels =
        decimalBox(this, "spnLiniePixel", minLinePixels, maxLinePixels, s.linePixels, 1, " px");
    m_lineMm = decimalBox(this, "spnLinieMm", minLineMillimetres, maxLineMillimetres,
                          s.lineMillimetres, 2, " mm");
    m_formula = new QCheckBox(tr("F&ormel unter das Bild schreiben"), this);
    m_formula->setObjectName("chkFormel");
    m_formula->setChecked(s.formula);
    m_counts = new QCheckBox(tr("&Umlaufzahl und Nullstellen unter das Bild schreiben"), this);
    m_counts->setObjectName("chkZaehlungen");
    m_counts->setChecked(s.counts);

    m_form = new QFormLayout;
    m_form->addRow(tr("&Format:"), m_format);
    // Width, height and line width each have two rows with the same label and mnemonic, one for
    // pixels and one for centimetres or millimetres. showFormat() leaves one of each pair visible.
    m_form->addRow(tr("&Breite:"), m_widthPixels);
    m_form->addRow(tr("&Höhe:"), m_heightPixels);
    m_form->addRow(tr("&Auflösung:"), m_dpi);
    m_form->addRow(QString(), m_physical);
    m_form->addRow(tr("&Breite:"), m_widthCm);
    m_form->addRow(tr("&Höhe:"), m_heightCm);
    m_form->addRow(tr("&Linienbreite:"), m_linePixels);
    m_form->addRow(tr("&Linienbreite:"), m_lineMm);
    m_form->addRow(QString(), m_formula);
    m_form->addRow(QString(), m_counts);

    finishFormDialog(*this, m_form);

    // The connections wait until every box exists, because showFormat() calls settings(), which
    // reads them all. An earlier change of index would reach pointers not yet set.
    connect(m_format, &QComboBox::currentIndexChanged, this, &ExportDialog::showFormat);
    for (QSpinBox* box : {m_widthPixels, m_heightPixels, m_dpi}) {
        connect(box, &QSpinBox::valueChanged, this, &ExportDialog::showPhysicalSize);
    }
    showFormat();
    showPhysicalSize();
}

void ExportDialog::showFormat() {
    const bool bitmap = settings().format == PictureFormat::Png;
    const QList<QWidget*> bitmapRows{m_widthPixels, m_heightPixels, m_dpi, m_physical,
                                     m_linePixels};
    const QList<QWidget*> vectorRows{m_widthCm, m_heightCm, m_lineMm};
    for (QWidget* row : bitmapRows) {
        m_form->setRowVisible(row, bitmap);
    }
    for (QWidget* row : vectorRows) {
        m_form->setRowVisible(row, !bitmap);
    }
}

void ExportDialog::showPhysicalSize() {
    // An inch is 2.54 cm: 1200 pixels at 300 dpi make 1200 * 2.54 / 300 = 10.16 cm. The factor
    // 2.54 also makes the division one of doubles. The resolution is the divisor, so minDpi must
    // stay above 0.
    const auto cm = [&](int pixels) { return numbers::fixed(pixels * 2.54 / m_dpi->value(), 1); };
    m_physical->setText(
        tr("gedruckt %1 × %2 cm").arg(cm(m_widthPixels->value()), cm(m_heightPixels->value())));
}

PictureSettings ExportDialog::settings() const {
    // Nothing is carried over from the settings the dialog was opened with, so a new field of
    // PictureSettings needs a line here or it comes back with its default. Hidden rows are read
    // too, so both sizes are returned whatever the format.
    PictureSettings s;
    s.format = PictureFormat(m_format->currentData().toInt());
    s.pixels = QSize(m_widthPixels->value(), m_heightPixels->value());
    s.dpi = m_dpi->value();
    s.centimetres = QSizeF(m_widthCm->value(), m_heightCm->value());
    s.linePixels = m_linePixels->value();
    s.lineMillimetres = m_lineMm->value();
    s.formula = m_formula->isChecked();
    s.counts = m_counts->isChecked();
    return s;
}

void ExportDialog::accept() {
    // Without a check "OK" closes at once; calling an empty std::function would throw. A caller
    // that sets problem must set prompts as well, since a refusal is reported through it.
    if (m_check.problem) {
        if (const QString problem = m_check.problem(settings()); !problem.isEmpty()) {
            m_check.prompts->warning(problem, windowTitle());
            return;
        }
    }
    QDialog::accept();
}

std::optional<PictureSettings> ExportDialog::ask(QWidget* owner, const PictureSettings& settings,
                                                 ExportCheck check) {
    ExportDialog dialog(owner, settings, std::move(check));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.settings();
}
