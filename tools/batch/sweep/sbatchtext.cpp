#include "sweep/sbatchtext.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// A word as sbatch's directive reader takes it back: bare when it holds no blank, quote,
// backslash or '#', else in double quotes with '"' and '\' escaped by a backslash.
QString sbatchWord(const QString &word)
{
    static const QRegularExpression plain(R"(^[A-Za-z0-9_.,:=+@%/-]+$)");
    if (plain.match(word).hasMatch())
        return word;
    return '"' + QString(word).replace('\\', "\\\\").replace('"', "\\\"") + '"';
}

} // namespace

QString shellQuoted(const QString &text)
{
    return '\'' + QString(text).replace('\'', "'\\''") + '\'';
}

QString lineBreakIn(const QString &text)
{
    if (text.contains('\n'))
        return "a line break";
    if (text.contains('\r'))
        return "a carriage return";
    return {};
}

QString logFolderRefusal(const QString &folder)
{
    if (const QString lineBreak = lineBreakIn(folder); !lineBreak.isEmpty())
        return lineBreak;
    return folder.contains('\\') ? "a backslash" : QString();
}

QString outputDirective(const QString &folder, const QString &name)
{
    return "#SBATCH " + sbatchWord("--output=" + QString(folder).replace('%', "%%") + '/' + name);
}

QStringList sbatchDirectives(const QString &options)
{
    QStringList lines;
    for (const QString &word : QProcess::splitCommand(options)) {
        if (word.startsWith('-') || lines.isEmpty())
            lines << "#SBATCH " + sbatchWord(word);
        else
            lines.last() += ' ' + sbatchWord(word);
    }
    return lines;
}
