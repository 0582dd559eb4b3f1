#pragma once

#include "CommonDialog.h"
#include "NameOnlyIconProvider.h"

#include <QPointer>

class HelpBrowser;
class QWidget;

// Qt's own file, colour and print dialogs, in German through the Qt
// translations the program loads, and a help window of the program's own.
class QtCommonDialog : public CommonDialog {
    Q_DECLARE_TR_FUNCTIONS(QtCommonDialog)

public:
    explicit QtCommonDialog(QWidget* owner) : m_owner(owner) {}

    void ShowSave() override;
    void ShowOpen() override;
    void ShowColor() override;
    void ShowPrinter(QPrinter& printer) override;
    bool ShowHelp() override;

private:
    QWidget* m_owner;
    // Outlives every dialog whose file lists it serves.
    NameOnlyIconProvider m_fileIcons;
    // One help window, closed with its owner; reopening it only raises it.
    QPointer<HelpBrowser> m_help;
};
