#pragma once

#include "CurveFamily.h"
#include "MarkedSlider.h"
#include "RadiusMarks.h"
#include "RadiusScale.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QKeySequence;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QToolButton;

// The controls below the plot: the radius on a logarithmic slider, marked
// at the radii where the count of zeros inside changes (and, when asked,
// where the image curve gains or loses a loop), and as a number; the
// centre's two parts; and the walk round the circle, a parameter t from 0 to
// 1 that a button plays at the speed chosen, once or over and over, with the
// point, its image and the turns the image has made so far. The panel only
// shows and reports; what a change does is its owner's.
class CirclePanel : public QWidget {
    Q_OBJECT
public:
    explicit CirclePanel(QWidget* parent = nullptr);

    // The circle, in the scale the radius slider is to have. A field shows
    // another value only when the value changed, so that a redraw that
    // changed nothing leaves what is being typed.
    void showCircle(double radius, double centreRe, double centreIm, const RadiusScale& scale);
    // Every field back at the circle last shown.
    void restoreFields();
    // Where the count of zeros inside changes, and where the image curve
    // gains or loses a loop: the radii of the zeros and of the critical
    // points, each kind in a style of its own.
    void showMarks(const std::vector<RadiusMark>& zeros, const std::vector<RadiusMark>& loops,
                   const std::vector<RadiusMark>& poles = {});
    void showTurns(const QString& text);
    void showPoint(const QString& text);
    // The polar grid's counts, in a row of their own while it is shown.
    void showFamily(bool shown, family::Size size);

    const RadiusScale& scale() const { return m_scale; }
    double t() const;
    bool isPlaying() const { return m_play.isActive(); }
    bool isRadiusSliding() const;
    void setPlaying(bool playing);

signals:
    // The radius slider moved, dragged or stepped.
    void radiusSlid(double radius);
    // The slider came to rest: released, or moved in one step.
    void radiusSettled();
    void radiusTyped(const QString& text);
    void centreReTyped(const QString& text);
    void centreImTyped(const QString& text);
    void tMoved(double t);
    void familySizeChosen(family::Size size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Shown {
        double radius;
        double centreRe;
        double centreIm;
    };
    // The fields and the count as wide as their longest text in the font
    // in force.
    void fitToFont();
    bool isMenuKey(const QKeySequence& key) const;
    // Hundredths of a decade for a key of the radius slider, or 0.
    static int radiusKeyStep(int key);
    void stepRadius(int hundredths);
    void typed(QLineEdit* field, double shown, void (CirclePanel::*signal)(const QString&));
    void showPlaying();
    void advance();
    // How long a turn of the played walk takes, as chosen.
    double turnMs() const;

    MarkedSlider* m_radiusSlider;
    QLineEdit* m_radius;
    QLineEdit* m_centreRe;
    QLineEdit* m_centreIm;
    QSlider* m_tSlider;
    QToolButton* m_playButton;
    QToolButton* m_loop;
    QComboBox* m_speed;
    QLabel* m_turns;
    QLabel* m_point;
    QLabel* m_familyCaption;
    QWidget* m_familyRow;
    QSpinBox* m_circles;
    QSpinBox* m_rays;
    RadiusScale m_scale = RadiusScale::around(1, 1);
    std::optional<Shown> m_shown;
    std::vector<RadiusMark> m_marks;
    std::vector<RadiusMark> m_loopMarks;
    std::vector<RadiusMark> m_poleMarks;
    // The radius of each mark on the slider, in the slider's order.
    std::vector<double> m_markRadii;
    QTimer m_play;
    QElapsedTimer m_playClock;
    double m_playFrom = 0;
};
