/*
 * Sets a short text and keeps the full detail as the tooltip until the first text change.
 */
#include "ui/widgets/textdetail.h"

#include <QLineEdit>

void setTextWithDetail(QLineEdit &box, const QString &text, const QString &detail)
{
    box.setText(text);
    // Moving the cursor to the start makes a text too long for the box show its beginning.
    box.setCursorPosition(0);
    box.setToolTip(detail);
    // The single-shot connection is removed after the first change, so the tooltip is cleared once
    // and later tooltips are left alone.
    QObject::connect(
        &box, &QLineEdit::textChanged, &box, [&box] { box.setToolTip(QString()); }, Qt::SingleShotConnection);
}
