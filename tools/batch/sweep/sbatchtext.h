#pragma once

#include <QString>
#include <QStringList>

// Text written into a Slurm job script so that sbatch and sh read back exactly what was meant:
// no byte of a path or of the user's options becomes another directive or a command.

// A word for sh: single-quoted, so every byte but NUL stands for itself.
[[nodiscard]] QString shellQuoted(const QString &text);

// "a line break" or "a carriage return" when the text holds one, else empty: sbatch ends a
// directive at a line end whatever its quotes, and a carriage return reads as one to others.
[[nodiscard]] QString lineBreakIn(const QString &text);

// Why a log folder cannot be named in a `#SBATCH --output` line; empty when it can: a line
// break (lineBreakIn()), or a backslash, which in a log's name turns off the patterns (%A, %a,
// %j) that keep the tasks' logs apart.
[[nodiscard]] QString logFolderRefusal(const QString &folder);

// `#SBATCH --output=FOLDER/NAME`, FOLDER one that logFolderRefusal() accepts, taken literally,
// and NAME a Slurm file name pattern.
[[nodiscard]] QString outputDirective(const QString &folder, const QString &name);

// The user's sbatch options (words split as QProcess::splitCommand does), one `#SBATCH` line an
// option: a word starting with '-' opens one, the words after it are its values. Each word is
// quoted as sbatch reads it back, so blanks, quotes and '#' stay in the word.
[[nodiscard]] QStringList sbatchDirectives(const QString &options);
