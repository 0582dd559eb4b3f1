#include "CirclePanel.h"

#include "Numbers.h"
#include "Presentation.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The lengths of a played turn to choose from, in seconds; the middle one
// at the start.
constexpr int turnSeconds[] = {3, 6, 12};
constexpr int firstTurnChoice = 1;
constexpr int frameMs = 16;
constexpr int tSteps = 1000;

QLineEdit* field(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

QString markTip(const RadiusMark& mark) {
    const QString radius = numbers::text(mark.distance);
    if (mark.multiplicity == 1) {
        return QCoreApplication::translate("CirclePanel",
                                           "Bei Radius %1 liegt eine Nullstelle auf dem Kreis.")
            .arg(radius);
    }
    return QCoreApplication::translate("CirclePanel",
                                       "Bei Radius %1 liegen %2 Nullstellen auf dem Kreis.")
        .arg(radius)
        .arg(mark.multiplicity);
}

QString poleTip(const RadiusMark& mark) {
    const QString radius = numbers::text(mark.distance);
    if (mark.multiplicity == 1) {
        return QCoreApplication::translate("CirclePanel",
                                           "Bei Radius %1 liegt eine Polstelle auf dem Kreis.")
            .arg(radius);
    }
    return QCoreApplication::translate("CirclePanel",
                                       "Bei Radius %1 liegen %2 Polstellen auf dem Kreis.")
        .arg(radius)
        .arg(mark.multiplicity);
}

// Where the circle passes critical points of f, its image turns back on
// itself.
QString loopTip(const RadiusMark& mark) {
    const QString radius = numbers::text(mark.distance);
    if (mark.multiplicity == 1) {
        return QCoreApplication::translate(
                   "CirclePanel",
                   "Bei Radius %1 entsteht oder verschwindet eine Schleife der Bildkurve.")
            .arg(radius);
    }
    return QCoreApplication::translate(
               "CirclePanel",
               "Bei Radius %1 entstehen oder verschwinden %2 Schleifen der Bildkurve.")
        .arg(radius)
        .arg(mark.multiplicity);
}

} // namespace

CirclePanel::CirclePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("regler");
    auto* grid = new QGridLayout(this);
    const auto caption = [&](const QString& text, int row) {
        grid->addWidget(new QLabel(text, this), row, 0);
    };

    caption(tr("Radius:"), 0);
    m_radiusSlider = new MarkedSlider(this);
    m_radiusSlider->setObjectName("sldRadius");
    m_radiusSlider->setRange(0, RadiusScale::steps);
    m_radiusSlider->installEventFilter(this);
    m_radius = field(this, "txtRadius");
    auto* radiusRow = new QHBoxLayout;
    radiusRow->addWidget(m_radiusSlider, 1);
    radiusRow->addWidget(m_radius);
    grid->addLayout(radiusRow, 0, 1);

    caption(tr("Zentrum:"), 1);
    m_centreRe = field(this, "txtZentrumRe");
    m_centreIm = field(this, "txtZentrumIm");
    auto* centreRow = new QHBoxLayout;
    centreRow->addWidget(m_centreRe);
    centreRow->addWidget(new QLabel(" + ", this));
    centreRow->addWidget(m_centreIm);
    // Blanks around it, as around the plus: a glyph this narrow has no room
    // of its own for the smoothing of its edges and would touch the frame.
    centreRow->addWidget(new QLabel(" i ", this));
    centreRow->addStretch(1);
    grid->addLayout(centreRow, 1, 1);

    caption(tr("Durchlauf:"), 2);
    m_playButton = new QToolButton(this);
    m_playButton->setObjectName("cmdDurchlauf");
    m_tSlider = new QSlider(Qt::Horizontal, this);
    m_tSlider->setObjectName("sldDurchlauf");
    m_tSlider->setRange(0, tSteps);
    m_tSlider->setPageStep(tSteps / 8);
    m_tSlider->installEventFilter(this);
    m_turns = new QLabel(this);
    m_turns->setObjectName("lblDurchlauf");
    m_loop = new QToolButton(this);
    m_loop->setObjectName("cmdWiederholen");
    m_loop->setCheckable(true);
    m_loop->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_loop->setToolTip(tr("Durchlauf wiederholen: am Ende beginnt er von vorn"));
    m_speed = new QComboBox(this);
    m_speed->setObjectName("cboTempo");
    m_speed->setToolTip(tr("Dauer einer Runde des Durchlaufs"));
    for (const int seconds : turnSeconds) {
        m_speed->addItem(tr("%1 s je Runde").arg(seconds), seconds * 1000.0);
    }
    m_speed->setCurrentIndex(firstTurnChoice);
    auto* walkRow = new QHBoxLayout;
    walkRow->addWidget(m_playButton);
    walkRow->addWidget(m_loop);
    walkRow->addWidget(m_tSlider, 1);
    walkRow->addWidget(m_turns);
    walkRow->addWidget(m_speed);
    grid->addLayout(walkRow, 2, 1);
    m_point = new QLabel(this);
    m_point->setObjectName("lblPunkt");
    grid->addWidget(m_point, 3, 1);

    m_familyCaption = new QLabel(tr("Kurvenschar:"), this);
    grid->addWidget(m_familyCaption, 4, 0);
    m_familyRow = new QWidget(this);
    auto* familyRow = new QHBoxLayout(m_familyRow);
    familyRow->setContentsMargins(0, 0, 0, 0);
    const auto count = [&](const char* name, const QString& caption, const QString& tip) {
        auto* box = new QSpinBox(m_familyRow);
        box->setObjectName(name);
        box->setRange(family::least, family::most);
        box->setToolTip(tip);
        familyRow->addWidget(new QLabel(caption, m_familyRow));
        familyRow->addWidget(box);
        connect(box, &QSpinBox::valueChanged, this, [this] {
            emit familySizeChosen({m_circles->value(), m_rays->value()});
        });
        return box;
    };
    m_circles = count("spnKreise", tr("Kreise"),
                      tr("Der Kreis in so viele Ringe geteilt: Kreise mit den Radien k·r/m"));
    m_rays = count("spnStrahlen", tr("Strahlen"),
                   tr("So viele Strahlen vom Zentrum zum Kreis, der erste in Richtung der "
                      "positiven reellen Achse"));
    familyRow->addStretch(1);
    grid->addWidget(m_familyRow, 4, 1);
    showFamily(false, {});
    grid->setColumnStretch(1, 1);
    fitToFont();
    showPlaying();
    for (QLineEdit* edit : {m_radius, m_centreRe, m_centreIm}) {
        edit->installEventFilter(this);
    }

    connect(m_radiusSlider, &QSlider::valueChanged, this, [this](int position) {
        // Snapped to a mark, the circle goes through its zeros, not through
        // the radius of the nearest slider position.
        const std::optional<std::size_t> mark = m_radiusSlider->snappedMark();
        emit radiusSlid(mark ? m_markRadii[*mark] : m_scale.radiusAt(position));
        if (!m_radiusSlider->isSliderDown()) {
            emit radiusSettled();
        }
    });
    connect(m_radiusSlider, &QSlider::sliderReleased, this, &CirclePanel::radiusSettled);
    connect(m_radius, &QLineEdit::editingFinished, this,
            [this] { typed(m_radius, m_shown ? m_shown->radius : 0, &CirclePanel::radiusTyped); });
    connect(m_centreRe, &QLineEdit::editingFinished, this, [this] {
        typed(m_centreRe, m_shown ? m_shown->centreRe : 0, &CirclePanel::centreReTyped);
    });
    connect(m_centreIm, &QLineEdit::editingFinished, this, [this] {
        typed(m_centreIm, m_shown ? m_shown->centreIm : 0, &CirclePanel::centreImTyped);
    });
    connect(m_tSlider, &QSlider::valueChanged, this,
            [this](int position) { emit tMoved(position / double(tSteps)); });
    // The hand on the slider takes over from the player.
    connect(m_tSlider, &QSlider::sliderPressed, this, [this] { setPlaying(false); });
    connect(m_playButton, &QToolButton::clicked, this, [this] { setPlaying(!isPlaying()); });
    // A speed chosen while playing goes on from where the walk is.
    connect(m_speed, &QComboBox::currentIndexChanged, this, [this] {
        if (isPlaying()) {
            m_playFrom = t();
            m_playClock.start();
        }
    });
    m_play.setInterval(frameMs);
    connect(&m_play, &QTimer::timeout, this, &CirclePanel::advance);
}

void CirclePanel::showFamily(bool shown, family::Size size) {
    m_familyCaption->setVisible(shown);
    m_familyRow->setVisible(shown);
    // What the document holds is shown, not chosen again.
    const QSignalBlocker circles(m_circles);
    const QSignalBlocker rays(m_rays);
    m_circles->setValue(size.circles);
    m_rays->setValue(size.rays);
}

void CirclePanel::fitToFont() {
    // The margins at 100 %, in pixels, grown with the step like the rest.
    const auto scaled = [](int pixels) {
        return static_cast<int>(std::lround(pixels * presentation::factor()));
    };
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setContentsMargins(scaled(4), scaled(2), scaled(4), scaled(2));
    grid->setVerticalSpacing(scaled(2));
    // Room for a radius such as 0,000125 or a centre such as -12,5.
    const int fieldWidth = fontMetrics().horizontalAdvance("-0,0000000000") +
                           style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 4;
    for (QLineEdit* edit : {m_radius, m_centreRe, m_centreIm}) {
        edit->setFixedWidth(fieldWidth);
    }
    // Room for the longest count, so that the slider beside it never jumps;
    // measured in the words the view writes there.
    int longest = 0;
    for (const QString& text :
         {QCoreApplication::translate("CirclePanelView", "bisher nicht bestimmbar"),
          QCoreApplication::translate("CirclePanelView", "bisher nicht definiert"),
          QCoreApplication::translate("CirclePanelView", "bisher %1 Umläufe").arg("-66,00")}) {
        longest = std::max(longest, fontMetrics().horizontalAdvance(text));
    }
    m_turns->setMinimumWidth(longest);
}

void CirclePanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The presentation size changes the font.
    if (event->type() == QEvent::FontChange) {
        fitToFont();
    }
}

void CirclePanel::showCircle(double radius, double centreRe, double centreIm,
                             const RadiusScale& scale) {
    // The scale never changes under the hand that drags the slider.
    const bool sliding = isRadiusSliding();
    if (!sliding && !(scale == m_scale)) {
        m_scale = scale;
        showMarks(m_marks, m_loopMarks, m_poleMarks);
    }
    if (!m_shown || m_shown->radius != radius) {
        m_radius->setText(numbers::text(radius));
    }
    if (!m_shown || m_shown->centreRe != centreRe) {
        m_centreRe->setText(numbers::text(centreRe));
    }
    if (!m_shown || m_shown->centreIm != centreIm) {
        m_centreIm->setText(numbers::text(centreIm));
    }
    if (!sliding) {
        const QSignalBlocker quiet(m_radiusSlider);
        const double position = m_scale.positionOf(radius);
        m_radiusSlider->setValue(std::isfinite(position)
                                     ? static_cast<int>(std::lround(
                                           std::clamp(position, 0.0, double(RadiusScale::steps))))
                                     : 0);
    }
    m_shown = Shown{radius, centreRe, centreIm};
}

void CirclePanel::restoreFields() {
    if (m_shown) {
        m_radius->setText(numbers::text(m_shown->radius));
        m_centreRe->setText(numbers::text(m_shown->centreRe));
        m_centreIm->setText(numbers::text(m_shown->centreIm));
    }
}

void CirclePanel::showMarks(const std::vector<RadiusMark>& zeros,
                            const std::vector<RadiusMark>& loops,
                            const std::vector<RadiusMark>& poles) {
    m_marks = zeros;
    m_loopMarks = loops;
    m_poleMarks = poles;
    std::vector<MarkedSlider::Mark> shown;
    m_markRadii.clear();
    const auto add = [&](const std::vector<RadiusMark>& marks, MarkedSlider::Style style,
                         QString (*tip)(const RadiusMark&)) {
        for (const RadiusMark& mark : marks) {
            const double from = m_scale.positionOf(mark.low);
            const double to = m_scale.positionOf(mark.high);
            if (to >= 0 && from <= RadiusScale::steps) {
                shown.push_back({from, to, tip(mark), style});
                m_markRadii.push_back(mark.distance);
            }
        }
    };
    add(zeros, MarkedSlider::Style::Bar, markTip);
    add(loops, MarkedSlider::Style::Diamond, loopTip);
    add(poles, MarkedSlider::Style::Ring, poleTip);
    m_radiusSlider->setMarks(std::move(shown));
}

void CirclePanel::showTurns(const QString& text) {
    m_turns->setText(text);
}

void CirclePanel::showPoint(const QString& text) {
    m_point->setText(text);
}

double CirclePanel::t() const {
    return m_tSlider->value() / double(tSteps);
}

bool CirclePanel::isRadiusSliding() const {
    return m_radiusSlider->isSliderDown();
}

void CirclePanel::setPlaying(bool playing) {
    if (playing == isPlaying()) {
        return;
    }
    if (playing) {
        // Played again from its end, the walk starts anew.
        if (m_tSlider->value() == tSteps) {
            m_tSlider->setValue(0);
        }
        m_playFrom = t();
        m_playClock.start();
        m_play.start();
    } else {
        m_play.stop();
    }
    showPlaying();
}

bool CirclePanel::eventFilter(QObject* watched, QEvent* event) {
    // A key that a menu item of the window has is the item's, also while a
    // field would edit with it; the field's context menu still copies and
    // pastes.
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QLineEdit*>(watched) &&
        isMenuKey(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
        event->ignore();
        return true;
    }
    if (watched == m_radiusSlider && event->type() == QEvent::KeyPress) {
        if (const int hundredths = radiusKeyStep(static_cast<QKeyEvent*>(event)->key())) {
            stepRadius(hundredths);
            return true;
        }
    }
    if (watched == m_tSlider && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        setPlaying(!isPlaying());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

int CirclePanel::radiusKeyStep(int key) {
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        return 1;
    case Qt::Key_Left:
    case Qt::Key_Down:
        return -1;
    case Qt::Key_PageUp:
        return 10;
    case Qt::Key_PageDown:
        return -10;
    default:
        return 0;
    }
}

void CirclePanel::stepRadius(int hundredths) {
    // The slider's positions are finer than a hundredth of a decade but not
    // a whole share of it, so the keys step the radius itself.
    if (!m_shown || isRadiusSliding()) {
        return;
    }
    const double radius = m_scale.stepped(m_shown->radius, hundredths);
    if (radius != m_shown->radius) {
        emit radiusSlid(radius);
        emit radiusSettled();
    }
}

bool CirclePanel::isMenuKey(const QKeySequence& key) const {
    const QList<QAction*> items = window()->findChildren<QAction*>();
    return std::any_of(items.begin(), items.end(),
                       [&](const QAction* item) { return item->shortcuts().contains(key); });
}

void CirclePanel::typed(QLineEdit* field, double shown,
                        void (CirclePanel::*signal)(const QString&)) {
    // Leaving a field unchanged, or leaving it again after a refusal put
    // its text back, is no new answer; nor is the focus that a closing
    // window takes along, as the program then ends at once.
    if ((m_shown && field->text() == numbers::text(shown)) || window()->isHidden()) {
        return;
    }
    emit(this->*signal)(field->text());
}

void CirclePanel::showPlaying() {
    const bool playing = isPlaying();
    m_playButton->setIcon(
        style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    m_playButton->setToolTip(playing ? tr("Durchlauf anhalten (Leertaste)")
                                     : tr("Durchlauf abspielen (Leertaste)"));
}

double CirclePanel::turnMs() const {
    return m_speed->currentData().toDouble();
}

void CirclePanel::advance() {
    const double t = std::min(1.0, m_playFrom + m_playClock.elapsed() / turnMs());
    const int step = static_cast<int>(std::lround(t * tSteps));
    m_tSlider->setValue(step);
    // A tick just short of the end already shows the last step: the walk is
    // there, and the next tick would only stop it, or start it anew.
    if (step < tSteps) {
        return;
    }
    if (m_loop->isChecked()) {
        m_playFrom = 0;
        m_playClock.start();
    } else {
        setPlaying(false);
    }
}
