#pragma once

#include <QString>

// The modal input prompt and warning box. The tests put scripted answers in
// their place.
class Prompts {
public:
    virtual ~Prompts() = default;

    // The text of the field; Cancel and closing the box give the empty text.
    virtual QString input(const QString& prompt, const QString& title,
                          const QString& defaultText) = 0;
    // Exclamation icon and one OK button.
    virtual void warning(const QString& text, const QString& title) = 0;
};
