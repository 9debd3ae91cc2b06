#pragma once

class QLineEdit;
class QString;

// Shows a short text in a box too narrow for the whole of what it stands for, with that whole
// as the box's tooltip until the box's text changes again.
void setTextWithDetail(QLineEdit &box, const QString &text, const QString &detail);
