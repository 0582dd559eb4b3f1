#pragma once

#include "CommonDialog.h"
#include "Prompts.h"
#include "UserErrors.h"
#include "Zeros.h"
#include "modKomplex.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class ArgumentBar;
class QPrinter;
class PlotArea;
class QAction;
class QCheckBox;
class QLabel;

// The main window: the formula, centre and radius labels, the check box that
// decides whether circle changes refit the view, the plot area, and the menu
// bar through which every command is reached.
class frmKomplex : public QMainWindow {
    Q_OBJECT
public:
    // Without prompts or a dialog component of its own the window uses Qt's
    // input prompt, message box and common dialogs.
    explicit frmKomplex(modKomplex& model, Prompts* prompts = nullptr,
                        CommonDialog* commonDialog = nullptr);
    ~frmKomplex() override;

    PlotArea* picGraph() const { return m_picGraph; }
    CommonDialog& cdgKomplex() const { return m_cdgKomplex; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});
    void layOut();
    // A command the user started, all or nothing: when an arithmetic fault
    // ends it, the model and the circle's captions are put back as they were,
    // the picture has stayed, and the user learns which input to change.
    bool allOrNothing(Input input, const std::function<void()>& command);
    void redraw(bool fit);
    void polynom();
    void ausschnitt();
    void radius();
    void zentrum();

    void plotMouseDown(int button, float x, float y);
    void plotMouseMove(int buttons, float x, float y);
    void plotMouseUp();
    void markierungVergroessern();

    void bildSpeichern();
    void bildDrucken();
    void kopieren();
    // One command for each of the four colour variables.
    void farbeWaehlen(Farbe modKomplex::*farbe);
    void hilfe();

    // The two views beyond the designed window, both remembered across runs.
    void buildExtraViews(QMenu* ansicht);
    void showStatusBar(bool shown);
    void showZeros();
    // The zeros of the polynomial as it is, solved once per polynomial.
    const ZeroSet& zeros();
    void showCounts(std::optional<int> winding);

    modKomplex& m_model;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts& m_prompts;
    std::unique_ptr<CommonDialog> m_ownCommonDialog;
    CommonDialog& m_cdgKomplex;
    QWidget* m_client = nullptr;
    QLabel* m_lblPolynom = nullptr;
    QLabel* m_lblZentrum = nullptr;
    QLabel* m_lblRadius = nullptr;
    QCheckBox* m_chkAusschnitt = nullptr;
    PlotArea* m_picGraph = nullptr;
    QAction* m_menMarkierung = nullptr;
    QAction* m_menStatusleiste = nullptr;
    QAction* m_menNullstellen = nullptr;
    ArgumentBar* m_statusBar = nullptr;
    ZeroSet m_zeros;
    bool m_zerosKnown = false;
    // Kept for the whole run, so that the next print starts with the printer
    // and the settings chosen last. Made at the first print: a printer asks
    // the print system for its printers, which would hold up the start.
    std::unique_ptr<QPrinter> m_printer;

    // Where the current marking drag began, in plot coordinates.
    float StartX = 0;
    float StartY = 0;
};
