#include "ui/platform/qtmessagesink.h"

#include "ui/platform/latin1.h"

#include <QMessageBox>

void QtMessageSink::showMessage(const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvenix"), fromLatin1(text), QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
