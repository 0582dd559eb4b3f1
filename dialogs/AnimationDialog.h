#pragma once

#include "AnimationSettings.h"
#include "Prompts.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;

// The animation dialog: what moves (the radius from r0 to r1, evenly or
// geometrically; the centre to a typed point; the point walked once round
// the circle), the number of frames and their rate, the size in pixels, the
// format and, for a GIF, its palette, and what is written under each frame.
// The rows that do not apply to what moves or to the format are hidden.
class AnimationDialog : public QDialog {
    Q_OBJECT
public:
    // A refused entry is said through `prompts`, and the dialog stays open.
    AnimationDialog(QWidget* owner, const AnimationSettings& settings, Prompts* prompts);

    // The settings as the boxes hold them; a number that does not read
    // leaves the value it replaces.
    AnimationSettings settings() const;

    // The settings confirmed, or nothing on a cancel.
    static std::optional<AnimationSettings> ask(QWidget* owner, const AnimationSettings& settings,
                                                Prompts* prompts);

    void accept() override;

private:
    void showMotion();

    AnimationSettings m_start;
    Prompts* m_prompts;
    QFormLayout* m_form;
    QComboBox* m_motion;
    QLineEdit* m_from;
    QLineEdit* m_to;
    QComboBox* m_scale;
    QLineEdit* m_re;
    QLineEdit* m_im;
    QSpinBox* m_frames;
    QSpinBox* m_fps;
    QSpinBox* m_width;
    QSpinBox* m_height;
    QComboBox* m_format;
    QComboBox* m_palette;
    QCheckBox* m_formula;
    QCheckBox* m_counts;
};
