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
    // The same with the cursor at `cursor` (an index into the text) instead
    // of the whole text selected: a prompt that comes back at a fault.
    virtual QString inputAt(const QString& prompt, const QString& title, const QString& text,
                            int cursor) {
        (void)cursor;
        return input(prompt, title, text);
    }
    // Exclamation icon and one OK button.
    virtual void warning(const QString& text, const QString& title) = 0;
};
