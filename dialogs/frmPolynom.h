#pragma once

#include "Prompts.h"
#include "modKomplex.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

// What an accepted polynomial does outside the dialog.
struct PolynomHooks {
    std::function<void(const QString& formula)> showFormula;
    // False when the polynomial cannot be drawn; the caller has told the
    // user why and put the picture, the view and the formula back.
    std::function<bool()> redrawFitted;
};

// The coefficient dialog for a degree: one row per power, the highest on top.
// "OK" accepts the dialog only once every box holds a number; then the
// polynomial becomes the model's, and stays so if it can be drawn.
class frmPolynom : public QDialog {
    Q_OBJECT
public:
    // The result of a dialog whose "OK" met a polynomial that cannot be
    // drawn: it is shown again with the entries as they were.
    static constexpr int RedrawFailed = 2;

    frmPolynom(QWidget* owner, std::int16_t degree, modKomplex& model, Prompts& prompts,
               PolynomHooks hooks);

    QLineEdit* txtRe(int k) const { return m_re[k]; }
    QLineEdit* txtIm(int k) const { return m_im[k]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void layOutRows();
    // The designed client area, scrolling where the screen is lower than it.
    void fitScreen(QWidget* owner);
    void setTabOrder();
    void accept() override;
    QString formula() const;

    modKomplex& m_model;
    Prompts& m_prompts;
    PolynomHooks m_hooks;
    std::int16_t m_degree;
    QWidget* m_client;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    std::vector<QLineEdit*> m_re;
    std::vector<QLineEdit*> m_im;
};
