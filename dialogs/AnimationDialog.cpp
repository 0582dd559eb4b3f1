/*
 * The constructor fills a form row for each setting from the values given, and the motion and
 * format boxes then decide which rows show. The values come back out through settings(), which
 * reads the boxes on top of a copy of the starting values. accept() stands in between: it turns
 * away numbers that do not read, then whatever animationProblem() objects to, and closes the
 * dialog otherwise. ask() runs this whole path modally.
 */
#include "AnimationDialog.h"

#include "FormDialog.h"
#include "Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// The range is set before the value because a new QSpinBox spans 0 to 99 and clamps to it: a width
// of 800 set first would be cut to 99. A value outside low..high is likewise pulled to the nearer
// end.
QSpinBox* spinBox(QWidget* parent, const char* name, int low, int high, int value,
                  const QString& suffix = {}) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

// A line edit takes whatever is typed, so its text has to pass numbers::parse() again when
// accept() and settings() read it.
QLineEdit* numberBox(QWidget* parent, const char* name, double value) {
    auto* box = new QLineEdit(numbers::text(value), parent);
    box->setObjectName(name);
    return box;
}

QComboBox* choice(QWidget* parent, const char* name, const QStringList& items, int current) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(current);
    return box;
}

} // namespace

AnimationDialog::AnimationDialog(QWidget* owner, const AnimationSettings& s, Prompts* prompts)
    : QDialog(owner), m_start(s), m_prompts(prompts) {
    using namespace animationLimits;
    setObjectName("frmAnimation");
    setWindowTitle(tr("Animation exportieren"));

    // The index is cast from Motion::Kind here and back to it in settings(), so the texts must
    // stand in the order of the enumerators. The same holds for the format box and FilmFormat.
    m_motion = choice(this, "cboBewegung",
                      {tr("Der Radius wächst oder schrumpft"), tr("Das Zentrum wandert"),
                       tr("Ein Punkt durchläuft den Kreis")},
                      int(s.motion.kind));
    m_from = numberBox(this, "txtVonRadius", s.motion.from);
    m_to = numberBox(this, "txtBisRadius", s.motion.to);
    // Index 0 means logarithmic, and settings() tests for that 0; the two places must change
    // together.
    m_scale = choice(this, "cboVerlauf", {tr("logarithmisch"), tr("linear")},
                     s.motion.logarithmic ? 0 : 1);
    m_re = numberBox(this, "txtZielRe", s.motion.re);
    m_im = numberBox(this, "txtZielIm", s.motion.im);
    m_frames = spinBox(this, "spnBilder", minFrames, maxFrames, s.frames);
    m_fps = spinBox(this, "spnBildrate", minFps, maxFps, s.fps, tr(" Bilder/s"));
    m_width = spinBox(this, "spnBreite", minPixels, maxPixels, s.pixels.width(), " px");
    m_height = spinBox(this, "spnHoehe", minPixels, maxPixels, s.pixels.height(), " px");
    m_format =
        choice(this, "cboFormat",
               {tr("GIF (läuft in jedem Browser und jeder Präsentation)"),
                tr("MP4 (H.264, klein, für Präsentation und Web)"), tr("WebM (VP9, für das Web)")},
               int(s.format));
    m_palette =
        choice(this, "cboPalette",
               {tr("eigene Farben für jedes Bild"), tr("gemeinsame Farben für alle Bilder")},
               s.sharedPalette ? 1 : 0);
    m_formula = new QCheckBox(tr("F&ormel unter jedes Bild schreiben"), this);
    m_formula->setObjectName("chkFormel");
    m_formula->setChecked(s.formula);
    m_counts = new QCheckBox(tr("&Umlaufzahl und Nullstellen unter jedes Bild schreiben"), this);
    m_counts->setObjectName("chkZaehlungen");
    m_counts->setChecked(s.counts);

    m_form = new QFormLayout;
    m_form->addRow(tr("&Bewegung:"), m_motion);
    m_form->addRow(tr("Radius &von:"), m_from);
    m_form->addRow(tr("Radius &bis:"), m_to);
    m_form->addRow(tr("&Verlauf:"), m_scale);
    m_form->addRow(tr("Ziel, &Realteil:"), m_re);
    m_form->addRow(tr("Ziel, &Imaginärteil:"), m_im);
    m_form->addRow(tr("Bilder &insgesamt:"), m_frames);
    m_form->addRow(tr("Bild&rate:"), m_fps);
    m_form->addRow(tr("B&reite:"), m_width);
    m_form->addRow(tr("&Höhe:"), m_height);
    m_form->addRow(tr("&Format:"), m_format);
    m_form->addRow(tr("&Farben:"), m_palette);
    m_form->addRow(QString(), m_formula);
    m_form->addRow(QString(), m_counts);

    finishFormDialog(*this, m_form);

    // Connected after the boxes are filled, so setting the start index calls nothing. The two
    // direct calls at the end fit the rows to the starting values instead.
    connect(m_motion, &QComboBox::currentIndexChanged, this, &AnimationDialog::showMotion);
    // Only a GIF has palettes to choose.
    const auto showFormat = [this] {
        m_form->setRowVisible(m_palette, FilmFormat(m_format->currentIndex()) == FilmFormat::Gif);
    };
    connect(m_format, &QComboBox::currentIndexChanged, this, showFormat);
    showMotion();
    showFormat();
}

void AnimationDialog::showMotion() {
    // When a point walks round the circle, neither comparison below holds, and all five rows are
    // hidden.
    const auto kind = Motion::Kind(m_motion->currentIndex());
    // The casts give the braced list a single element type, which a mix of QLineEdit and QComboBox
    // pointers would not deduce.
    for (QWidget* row : {static_cast<QWidget*>(m_from), static_cast<QWidget*>(m_to),
                         static_cast<QWidget*>(m_scale)}) {
        m_form->setRowVisible(row, kind == Motion::Radius);
    }
    for (QWidget* row : {m_re, m_im}) {
        m_form->setRowVisible(row, kind == Motion::Centre);
    }
}

AnimationSettings AnimationDialog::settings() const {
    // Starting from the copy gives each number box a value to fall back on when its text does not
    // parse.
    AnimationSettings s = m_start;
    s.motion.kind = Motion::Kind(m_motion->currentIndex());
    const auto read = [](const QLineEdit* box, double& value) {
        if (const auto number = numbers::parse(box->text())) {
            value = *number;
        }
    };
    read(m_from, s.motion.from);
    read(m_to, s.motion.to);
    read(m_re, s.motion.re);
    read(m_im, s.motion.im);
    s.motion.logarithmic = m_scale->currentIndex() == 0;
    s.frames = m_frames->value();
    s.fps = m_fps->value();
    s.pixels = QSize(m_width->value(), m_height->value());
    s.format = FilmFormat(m_format->currentIndex());
    s.sharedPalette = m_palette->currentIndex() == 1;
    s.formula = m_formula->isChecked();
    s.counts = m_counts->isChecked();
    return s;
}

void AnimationDialog::accept() {
    // This check has to come before animationProblem(): settings() would silently replace an
    // unreadable number by its starting value, and the old number would be judged in place of the
    // typed one.
    for (const QLineEdit* box : {m_from, m_to, m_re, m_im}) {
        // A hidden row cannot block "OK". With "abc" left in a radius box and the centre chosen as
        // the motion, the dialog closes and that radius keeps its starting value.
        if (box->isVisibleTo(this) && !numbers::parse(box->text())) {
            m_prompts->warning(tr("„%1“ ist keine Zahl.").arg(box->text()), windowTitle());
            return;
        }
    }
    if (const QString problem = animationProblem(settings()); !problem.isEmpty()) {
        m_prompts->warning(problem, windowTitle());
        return;
    }
    QDialog::accept();
}

std::optional<AnimationSettings>
AnimationDialog::ask(QWidget* owner, const AnimationSettings& settings, Prompts* prompts) {
    AnimationDialog dialog(owner, settings, prompts);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The boxes outlive exec(), as the dialog is a local object, so they can still be read after
    // it has closed.
    return dialog.settings();
}
