#pragma once

#include "Prompts.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

// Answers input prompts from a script and notes every prompt and warning.
// Running out of answers fails loudly instead of looping forever.
class ScriptedPrompts : public Prompts {
public:
    struct Asked {
        QString prompt;
        QString title;
        QString defaultText;
        // Where the cursor was put; -1 for the whole text selected.
        int cursor = -1;
    };
    struct Warned {
        QString text;
        QString title;
    };

    QStringList answers;
    // Runs as a prompt opens, before it is answered: what the user might do
    // meanwhile, or a fault.
    std::function<void(const QString& prompt)> onAsk;
    std::vector<Asked> asked;
    std::vector<Warned> warned;

    QString input(const QString& prompt, const QString& title,
                  const QString& defaultText) override {
        return inputAt(prompt, title, defaultText, -1);
    }

    QString inputAt(const QString& prompt, const QString& title, const QString& defaultText,
                    int cursor) override {
        asked.push_back({prompt, title, defaultText, cursor});
        if (onAsk) {
            onAsk(prompt);
        }
        if (answers.isEmpty()) {
            throw std::logic_error("ScriptedPrompts: no answer left for " + prompt.toStdString());
        }
        return answers.takeFirst();
    }

    void warning(const QString& text, const QString& title) override {
        warned.push_back({text, title});
    }
};
