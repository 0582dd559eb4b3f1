#pragma once

#include "Captions.h"
#include "CommandGuard.h"
#include "CommonDialog.h"
#include "Prompts.h"
#include "modKomplex.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class ArgumentView;
class CircleCommands;
class CirclePanelView;
class EqualScaleView;
class ExportCommand;
class MarkingCommand;
class PhaseView;
class PlotMouse;
class PictureCommands;
class PlotArea;
class SessionCommands;
struct ZeichnenExtras;
class QAction;
class QCheckBox;
class TraversalView;

// The main window: the formula, centre and radius captions, the check box
// that decides whether circle changes refit the view, the plot area, and the
// menu bar through which every command is reached. It builds and lays these
// out and hands each command to the room that owns it.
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

    // For the command line.
    SessionCommands& sessions() const { return *m_session; }
    ExportCommand& pictureExport() const { return *m_export; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    // A menu item whose command runs as one transaction.
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption,
                        std::function<void()> command, const QKeySequence& shortcut = {});
    void layOut();
    // Redraws with everything the views add to the picture.
    void redraw(bool fit);
    // What the views add to the picture wherever it is drawn.
    ZeichnenExtras pictureExtras();
    // The same for an exported picture, whose own proportions rule it.
    ZeichnenExtras exportExtras();
    // The polynomial drawn is another one.
    void polynomChanged();

    modKomplex& m_model;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts& m_prompts;
    std::unique_ptr<CommonDialog> m_ownCommonDialog;
    CommonDialog& m_cdgKomplex;
    QWidget* m_client = nullptr;
    Captions m_captions;
    QCheckBox* m_chkAusschnitt = nullptr;
    PlotArea* m_picGraph = nullptr;
    QAction* m_menMarkierung = nullptr;
    CommandGuard m_guard;
    std::unique_ptr<CircleCommands> m_circle;
    std::unique_ptr<MarkingCommand> m_marking;
    std::unique_ptr<PictureCommands> m_picture;
    std::unique_ptr<PlotMouse> m_mouse;
    std::unique_ptr<SessionCommands> m_session;
    std::unique_ptr<ExportCommand> m_export;
    ArgumentView* m_argument = nullptr;
    PhaseView* m_phase = nullptr;
    EqualScaleView* m_equalScale = nullptr;
    TraversalView* m_traversal = nullptr;
    CirclePanelView* m_panel = nullptr;
};
