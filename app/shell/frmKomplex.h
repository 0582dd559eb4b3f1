#pragma once

#include "Captions.h"
#include "CommandGuard.h"
#include "CommonDialog.h"
#include "Document.h"
#include "Feature.h"
#include "PlotEvents.h"
#include "Prompts.h"
#include "modKomplex.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <vector>

class CircleCommands;
class MarkingCommand;
class PlotMouse;
class PictureCommands;
class PlotArea;
class SessionCommands;
class QAction;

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

    Document& document() { return m_document; }
    // For the command line.
    SessionCommands& sessions() const { return *m_session; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    // A menu item whose command runs as one transaction.
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption,
                        std::function<void()> command, const QKeySequence& shortcut = {});
    // The features, in the order of their menu items.
    void addFeatures(const WindowParts& parts);
    void layOut();
    // Redraws with everything the features add to the picture.
    void redraw(bool fit);

    modKomplex& m_model;
    Document m_document;
    PlotEvents m_events;
    std::unique_ptr<Prompts> m_ownPrompts;
    Prompts& m_prompts;
    std::unique_ptr<CommonDialog> m_ownCommonDialog;
    CommonDialog& m_cdgKomplex;
    QWidget* m_client = nullptr;
    Captions m_captions;
    PlotArea* m_picGraph = nullptr;
    QAction* m_menMarkierung = nullptr;
    CommandGuard m_guard;
    std::unique_ptr<CircleCommands> m_circle;
    std::unique_ptr<MarkingCommand> m_marking;
    std::unique_ptr<PictureCommands> m_picture;
    std::vector<std::unique_ptr<Feature>> m_features;
    // Destroyed before the features whose tools it hands the mouse to.
    std::unique_ptr<PlotMouse> m_mouse;
    // The feature the command line reaches.
    SessionCommands* m_session = nullptr;
};
