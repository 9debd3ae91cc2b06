#include "ui/widgets/keyedits.h"

#include <QKeyEvent>
#include <QLineEdit>

KeyEdits::KeyEdits(QLineEdit *box) : QObject(box), box_(box)
{
    box->installEventFilter(this);
}

// The filter sees a press before the box handles it, so the text kept is the one before the key.
bool KeyEdits::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!textBeforePress_)
            textBeforePress_ = box_->text();
        break;
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
            const bool edited = textBeforePress_ && *textBeforePress_ != box_->text();
            textBeforePress_.reset();
            if (edited)
                emit editedByKey();
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A press whose release goes elsewhere must not stand for the next box's keys.
        textBeforePress_.reset();
        break;
    default:
        break;
    }
    return false;
}
