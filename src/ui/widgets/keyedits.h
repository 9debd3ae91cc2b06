#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QLineEdit;

// Tells the key releases in a line edit that changed its text from those that did not. Tab,
// Shift+Tab, arrows, Home, End and modifiers leave the text as it was, and a Tab's release lands
// in the box its press moved the focus to, without a press there at all.
class KeyEdits : public QObject {
    Q_OBJECT

public:
    // Watches box, as its child.
    explicit KeyEdits(QLineEdit *box);

signals:
    // A key was released and the text differs from what it was before the first key still held
    // was pressed.
    void editedByKey();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *box_;
    std::optional<QString> textBeforePress_; // before the first press not yet released
};
