/*
 * Implements the prompts with Qt's modal dialogs, each built for one call and parented to the
 * owner.
 */
#pragma once

#include "Prompts.h"

#include <optional>

class QWidget;

class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* owner) : m_owner(owner) {}

    QString input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString inputAt(const QString& prompt, const QString& title, const QString& text,
                    int cursor) override;
    void warning(const QString& text, const QString& title) override;

private:
    QString ask(const QString& prompt, const QString& title, const QString& text,
                std::optional<int> cursor);

    /* Not owned: it is only passed on as parent, so it must still exist at each call. */
    QWidget* m_owner;
};
