#include "ArgumentBar.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

const char* const onCircle =
    QT_TRANSLATE_NOOP("ArgumentBar", "nicht definiert (Nullstelle auf dem Kreis)");
const char* const computing = QT_TRANSLATE_NOOP("ArgumentBar", "wird berechnet …");
const char* const tooMuchWork =
    QT_TRANSLATE_NOOP("ArgumentBar", "nicht bestimmbar (zu viel Rechenaufwand)");
const char* const poleOnCircle =
    QT_TRANSLATE_NOOP("ArgumentBar", "nicht definiert (Polstelle auf dem Kreis)");

// A text too long for a window made narrower than designed is cut rather than
// widening the window; its tooltip has it whole.
QLabel* field(QWidget* fields, const char* name) {
    auto* label = new QLabel(fields);
    label->setObjectName(name);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // An empty label wants no height: the first text would then grow the bar
    // and take the room from the picture.
    label->setMinimumHeight(label->fontMetrics().height());
    return label;
}

void setField(QLabel* label, const QString& text) {
    label->setText(text);
    label->setToolTip(text);
}

} // namespace

ArgumentBar::ArgumentBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName("statusBar");
    setSizeGripEnabled(false);
    // At the designed width the three longest texts do not fit side by side:
    // the two counts share the first row, the pointer has the last. A
    // quotient's poles, the third count, take a row of their own between,
    // under the zeros, since no row holds three counts' longest texts.
    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    m_winding = field(fields, "umlaufzahl");
    m_zeros = field(fields, "nullstellen");
    m_poles = field(fields, "polstellen");
    m_poles->hide();
    m_pointer = field(fields, "zeiger");
    // Digits, brackets and "z" packed narrow run together from the back of a
    // classroom ("f(z)" reads "flz"); the row has the room for the regular
    // face. Only the face is set, so the size still follows the step.
    QFont regular;
    regular.setFamily("Liberation Sans");
    m_pointer->setFont(regular);
    grid->addWidget(m_winding, 0, 0);
    grid->addWidget(m_zeros, 0, 1);
    grid->addWidget(m_poles, 1, 1);
    grid->addWidget(m_pointer, 2, 0, 1, 2);
    // Each count's longest text decides its share of the row, and a blank
    // parts them: at the designed width both show their longest texts in
    // full, which halves and the style's spacing would cut.
    const QFontMetrics metrics = m_winding->fontMetrics();
    int windingWidth = 0;
    int zerosWidth = 0;
    for (int state = ArgumentCounts::Proved; state <= ArgumentCounts::TooMuchWork; ++state) {
        const ArgumentCounts counts{static_cast<ArgumentCounts::State>(state), 66};
        windingWidth = std::max(windingWidth, metrics.horizontalAdvance(windingText(counts)));
        zerosWidth = std::max({zerosWidth, metrics.horizontalAdvance(zerosText(counts)),
                               metrics.horizontalAdvance(polesText(counts))});
        const QuotientCounts poles{{ArgumentCounts::Proved, 66}, counts};
        windingWidth =
            std::max(windingWidth, metrics.horizontalAdvance(quotientWindingText(poles)));
    }
    grid->setHorizontalSpacing(metrics.horizontalAdvance(' '));
    grid->setColumnStretch(0, windingWidth);
    grid->setColumnStretch(1, zerosWidth);
    addWidget(fields, 1);
}

void ArgumentBar::clearCounts() {
    setField(m_winding, QString());
    setField(m_zeros, QString());
    showPoles(QString());
}

void ArgumentBar::showCounts(const ArgumentCounts& counts) {
    setField(m_winding, windingText(counts));
    setField(m_zeros, zerosText(counts));
    showPoles(QString());
}

void ArgumentBar::showQuotientCounts(const QuotientCounts& counts) {
    setField(m_winding, quotientWindingText(counts));
    setField(m_zeros, quotientZerosText(counts));
    showPoles(polesText(counts.poles));
}

// The poles' row is there only while it is shown, so a polynomial's bar is
// laid out as it always was.
void ArgumentBar::showPoles(const QString& text) {
    setField(m_poles, text);
    if (m_poles->isVisibleTo(this) != !text.isEmpty()) {
        m_poles->setVisible(!text.isEmpty());
        // The bar's height follows at once, not at the next layout pass, so
        // that the window makes room for the row, or takes it back, before
        // the picture is laid out anew.
        reformat();
    }
}

QSize ArgumentBar::sizeHint() const {
    // The window's layout gives the bar its least height, which its
    // texts do not grow; the window is fitted around the picture by this.
    return {QStatusBar::sizeHint().width(), minimumSizeHint().height()};
}

void ArgumentBar::showPointer(const QString& text) {
    m_pointer->setText(text);
}

QString ArgumentBar::windingText(const ArgumentCounts& counts) {
    const QString label = tr("Umlaufzahl um 0: ");
    switch (counts.state) {
    case ArgumentCounts::Proved:
    case ArgumentCounts::FromWinding:
    case ArgumentCounts::Exact:
        return label + QString::number(counts.number);
    case ArgumentCounts::FromZeros:
        return label + tr("%1 (aus den Nullstellen)").arg(counts.number);
    case ArgumentCounts::OnCircle:
    case ArgumentCounts::ZeroPolynomial:
        return label + tr(onCircle);
    case ArgumentCounts::Undecided:
        return label + tr(computing);
    case ArgumentCounts::TooMuchWork:
        break;
    }
    return label + tr(tooMuchWork);
}

namespace {

bool isNumber(const ArgumentCounts& counts) {
    return counts.state == ArgumentCounts::FromZeros || counts.state == ArgumentCounts::Exact ||
           counts.state == ArgumentCounts::Proved || counts.state == ArgumentCounts::FromWinding;
}

} // namespace

QString ArgumentBar::quotientWindingText(const QuotientCounts& counts) {
    const QString label = tr("Umlaufzahl um 0: ");
    if (counts.poles.state == ArgumentCounts::OnCircle) {
        return label + tr(poleOnCircle);
    }
    if (counts.zeros.state == ArgumentCounts::OnCircle ||
        counts.zeros.state == ArgumentCounts::ZeroPolynomial) {
        return label + tr(onCircle);
    }
    if (isNumber(counts.zeros) && isNumber(counts.poles)) {
        return label + QString::number(counts.zeros.number - counts.poles.number);
    }
    if (counts.zeros.state == ArgumentCounts::Undecided ||
        counts.poles.state == ArgumentCounts::Undecided) {
        return label + tr(computing);
    }
    return label + tr(tooMuchWork);
}

QString ArgumentBar::polesText(const ArgumentCounts& poles) {
    const QString label = tr("Polstellen im Kreis: ");
    if (isNumber(poles)) {
        return label + QString::number(poles.number);
    }
    if (poles.state == ArgumentCounts::OnCircle) {
        return label + tr(poleOnCircle);
    }
    if (poles.state == ArgumentCounts::Undecided) {
        return label + tr(computing);
    }
    return label + tr(tooMuchWork);
}

QString ArgumentBar::quotientZerosText(const QuotientCounts& counts) {
    // The curve that proved them is that of p, not the one the bar counts.
    return zerosText(counts.zeros.state == ArgumentCounts::FromWinding
                         ? ArgumentCounts{ArgumentCounts::Proved, counts.zeros.number}
                         : counts.zeros);
}

QString ArgumentBar::zerosText(const ArgumentCounts& counts) {
    const QString label = tr("Nullstellen im Kreis: ");
    switch (counts.state) {
    case ArgumentCounts::Proved:
    case ArgumentCounts::FromZeros:
    case ArgumentCounts::Exact:
        return label + QString::number(counts.number);
    case ArgumentCounts::FromWinding:
        return label + tr("%1 (aus der Umlaufzahl)").arg(counts.number);
    case ArgumentCounts::OnCircle:
        return label + tr(onCircle);
    case ArgumentCounts::ZeroPolynomial:
        return tr("f ist das Nullpolynom");
    case ArgumentCounts::Undecided:
        return label + tr(computing);
    case ArgumentCounts::TooMuchWork:
        break;
    }
    return label + tr(tooMuchWork);
}
