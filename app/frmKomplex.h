#pragma once

#include "Prompts.h"
#include "modKomplex.h"

#include <QMainWindow>

#include <functional>
#include <memory>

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
    // Without prompts of its own the window uses Qt's input prompt and
    // message box.
    explicit frmKomplex(modKomplex& model, Prompts* prompts = nullptr);
    ~frmKomplex() override;

    PlotArea* picGraph() const { return m_picGraph; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});
    void layOut();
    // A command the user started: an arithmetic fault that ends it is
    // reported once, with the picture as far as it was drawn.
    void reportingErrors(const std::function<void()>& command);
    void redraw(bool fit);
    void polynom();
    void ausschnitt();
    void radius();
    void zentrum();

    void plotMouseDown(int button, float x, float y);
    void plotMouseMove(int buttons, float x, float y);
    void plotMouseUp();
    void markierungVergroessern();

    modKomplex& m_model;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts& m_prompts;
    QWidget* m_client = nullptr;
    QLabel* m_lblPolynom = nullptr;
    QLabel* m_lblZentrum = nullptr;
    QLabel* m_lblRadius = nullptr;
    QCheckBox* m_chkAusschnitt = nullptr;
    PlotArea* m_picGraph = nullptr;
    QAction* m_menMarkierung = nullptr;

    // Where the current marking drag began, in plot coordinates.
    float StartX = 0;
    float StartY = 0;
};
