#pragma once

#include "PictureSettings.h"
#include "Prompts.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QSpinBox;

// Why settings cannot make the picture, in German (empty when they can), and
// where that is said: "OK" of the export dialog then leaves it open.
struct ExportCheck {
    std::function<QString(const PictureSettings&)> problem;
    Prompts* prompts = nullptr;
};

// The export dialog: the format, the size (pixels and resolution for a PNG,
// centimetres for an SVG, a PDF or a TikZ picture), the line width, and whether the formula
// and the counts are written under the picture. The rows that do not apply
// to the format chosen are hidden.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(QWidget* owner, const PictureSettings& settings, ExportCheck check = {});

    PictureSettings settings() const;

    // The settings confirmed, or nothing on a cancel.
    static std::optional<PictureSettings> ask(QWidget* owner, const PictureSettings& settings,
                                              ExportCheck check = {});

    void accept() override;

private:
    void showFormat();
    void showPhysicalSize();

    QFormLayout* m_form;
    QComboBox* m_format;
    QSpinBox* m_widthPixels;
    QSpinBox* m_heightPixels;
    QSpinBox* m_dpi;
    QLabel* m_physical;
    QDoubleSpinBox* m_widthCm;
    QDoubleSpinBox* m_heightCm;
    QDoubleSpinBox* m_linePixels;
    QDoubleSpinBox* m_lineMm;
    QCheckBox* m_formula;
    QCheckBox* m_counts;
    ExportCheck m_check;
};
