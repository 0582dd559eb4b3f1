/*
 * Puts Qt's modal dialogs behind the Prompts interface, with the given widget as their parent.
 */
#pragma once

#include "Prompts.h"

class QWidget;

class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* owner) : m_owner(owner) {}

    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    void warning(const QString& text, const QString& title) override;

private:
    QWidget* m_owner;
};
