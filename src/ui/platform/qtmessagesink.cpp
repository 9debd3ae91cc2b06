#include "ui/platform/qtmessagesink.h"

#include "ui/platform/latin1.h"

#include <QMessageBox>
#include <QStringDecoder>

namespace {

// Messages are single-byte text, but a path they name is in the file system's encoding (UTF-8):
// a message that is valid UTF-8 is read as such, any other as Latin-1.
QString messageText(const std::string &text)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(QByteArrayView(text.data(), qsizetype(text.size())));
    return utf8.hasError() ? fromLatin1(text) : decoded;
}

} // namespace

void QtMessageSink::showMessage(const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvenix"), messageText(text), QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
