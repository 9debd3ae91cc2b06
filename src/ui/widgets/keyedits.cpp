#include "ui/widgets/keyedits.h"

#include <QKeyEvent>
#include <QLineEdit>

bool KeyEdits::editedBy(const QLineEdit &box, const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        textsAtPress_[&box].insert(static_cast<const QKeyEvent &>(event).key(), box.text());
        return false;
    case QEvent::KeyRelease: {
        const auto pressed = textsAtPress_.find(&box);
        if (pressed == textsAtPress_.end())
            return false;
        const auto text = pressed->constFind(static_cast<const QKeyEvent &>(event).key());
        if (text == pressed->constEnd())
            return false;
        const bool edited = *text != box.text();
        pressed->erase(text);
        return edited;
    }
    case QEvent::FocusOut:
        textsAtPress_.remove(&box);
        return false;
    default:
        return false;
    }
}
