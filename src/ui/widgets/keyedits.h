#pragma once

#include <QHash>
#include <QString>

class QEvent;
class QLineEdit;

// Which key releases in text boxes edited them: a release counts when the box saw the same key
// pressed and its text differs from the text it had then. Keys that only move the cursor or the
// focus (Tab, Shift+Tab, arrows, Home, End, modifiers) change nothing, and the release of a key
// pressed in another box, as Tab's lands on the box it moved to, never counts.
class KeyEdits {
public:
    // Shown every event the box receives, before the box handles it; true for a key release
    // that edited it.
    bool editedBy(const QLineEdit &box, const QEvent &event);

private:
    // The box's text when each key still held was pressed in it; forgotten when it loses the
    // focus, as the releases then go elsewhere.
    QHash<const QLineEdit *, QHash<int, QString>> textsAtPress_;
};
