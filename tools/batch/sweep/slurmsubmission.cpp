/*
 * Writes the two Slurm job scripts for a sweep into its results folder and, when asked, submits
 * them. run() sizes the job array from the plan's cell count and the cluster's MaxArraySize,
 * writes sweep.sbatch and collect.sbatch, and only then calls submit(), which queues the array and
 * then a collect job that waits on it. Both scripts are built from header(), which turns the
 * user's sbatch options into directives beside the job name and log line, and command(), which
 * runs this same program again on the plan and folder for one step.
 */
#include "sweep/slurmsubmission.h"

#include "exitstatus.h"
#include "sweep/sbatchtext.h"
#include "terminaltext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>

namespace {

// The array size used when scontrol cannot be run or reports no positive MaxArraySize.
constexpr int unknownMaxArraySize = 1001;

// sbatch's job id from its --parsable answer ("ID" or "ID;CLUSTER"), empty when it failed.
QString submitted(const QStringList &arguments)
{
    QProcess sbatch;
    sbatch.start("sbatch", QStringList{"--parsable"} + arguments);
    // sbatch gets two minutes; a timeout, a crash or a non-zero exit all print its standard error
    // and give an empty id, which the callers take as failure.
    if (!sbatch.waitForFinished(120000) || sbatch.exitStatus() != QProcess::NormalExit || sbatch.exitCode() != 0) {
        printError("orvenix-batch: sbatch failed: " + sbatch.readAllStandardError().trimmed().toStdString());
        return {};
    }
    // Only the part before ';' is kept, so "1234;cluster" gives "1234", the id a --dependency
    // names.
    return QString::fromLatin1(sbatch.readAllStandardOutput().trimmed()).section(';', 0, 0);
}

} // namespace

SlurmSubmission::SlurmSubmission(const SweepPlan &plan, const SweepFolder &folder, const SweepOptions &options)
    : plan_(plan), folder_(folder), options_(options)
{
}

int SlurmSubmission::maxArraySize()
{
    QProcess scontrol;
    scontrol.start("scontrol", {"show", "config"});
    if (!scontrol.waitForFinished(60000) || scontrol.exitCode() != 0)
        return unknownMaxArraySize;
    // MultilineOption makes ^ and $ match each line of the config dump, so "MaxArraySize = 1001"
    // anywhere in it yields 1001.
    static const QRegularExpression line(R"(^\s*MaxArraySize\s*=\s*(\d+)\s*$)", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(scontrol.readAllStandardOutput()));
    const int size = match.hasMatch() ? match.captured(1).toInt() : 0;
    return size > 0 ? size : unknownMaxArraySize;
}

QString SlurmSubmission::header(const QString &name, const QString &log) const
{
    const QStringList directives = sbatchDirectives(options_.slurmArguments);
    // The newline after the user's directives is added only when there are some, so the script's
    // body always starts on a line of its own.
    return "#!/bin/sh\n#SBATCH --job-name=" + name + '\n' + outputDirective(folder_.path() + "/logs", log) + '\n' +
           directives.join('\n') + (directives.isEmpty() ? "" : "\n");
}

QString SlurmSubmission::command(const QString &step) const
{
    // exec lets this program take the shell's place; the paths are single-quoted, while `step` is
    // inserted as it is so the shell expands the variables in it, such as "$first:$last".
    return "exec " + shellQuoted(QCoreApplication::applicationFilePath()) + " --sweep " +
           shellQuoted(QFileInfo(options_.plan).absoluteFilePath()) + " --results " + shellQuoted(folder_.path()) +
           ' ' + step + '\n';
}

QString SlurmSubmission::arrayScript(int tasks, int cellsPerTask) const
{
    const QString cells = QString::number(plan_.cellCount());
    // With 10 cells and 4 cells a task this gives --array=0-2, and task 2 gets first = 2*4+1 = 9
    // and last = 12, cut to 10; %A_%a gives each task a log of its own.
    return header("orvenix-sweep", "cells-%A_%a.out") + "#SBATCH --array=0-" + QString::number(tasks - 1) +
           "\nfirst=$((SLURM_ARRAY_TASK_ID * " + QString::number(cellsPerTask) + " + 1))\nlast=$((first + " +
           QString::number(cellsPerTask - 1) + "))\nif [ \"$last\" -gt " + cells + " ]; then last=" + cells +
           "; fi\necho \"node=$SLURMD_NODENAME cells=$first:$last\"\n" + command("--cell-range \"$first:$last\"");
}

QString SlurmSubmission::collectScript() const
{
    return header("orvenix-sweep-collect", "collect-%j.out") + command("--collect");
}

int SlurmSubmission::run() const
{
    if (options_.submit && QStandardPaths::findExecutable("sbatch").isEmpty()) {
        printError("orvenix-batch: --slurm needs Slurm's sbatch on PATH (or --no-submit to only write the scripts)");
        return exitStatus::usage;
    }
    const int cells = plan_.cellCount();
    const int tasks = std::min(cells, maxArraySize());
    // With 2500 cells and a MaxArraySize of 1001, tasks is 1001, cellsPerTask is (2500+1000)/1001
    // = 3 and usedTasks is (2500+2)/3 = 834, so no task is left without cells.
    const int cellsPerTask = (cells + tasks - 1) / tasks;
    const int usedTasks = (cells + cellsPerTask - 1) / cellsPerTask;
    // Both scripts are written before anything is submitted; a failed write returns notWritten and
    // nothing is queued.
    if (!folder_.writeFile("sweep.sbatch", arrayScript(usedTasks, cellsPerTask).toStdString()) ||
        !folder_.writeFile("collect.sbatch", collectScript().toStdString()))
        return exitStatus::notWritten;
    return options_.submit ? submit() : 0;
}

int SlurmSubmission::submit() const
{
    const QString array = submitted({folder_.path() + "/sweep.sbatch"});
    if (array.isEmpty())
        return exitStatus::usage;
    // afterany starts the collect job once every array task has ended, whether it succeeded or
    // not.
    const QString collect = submitted({"--dependency=afterany:" + array, folder_.path() + "/collect.sbatch"});
    // The array's id is printed even when the collect job could not be submitted, since the array
    // is already queued.
    std::printf("array job %s\n", array.toLatin1().constData());
    if (collect.isEmpty())
        return exitStatus::usage;
    std::printf("collect job %s\n", collect.toLatin1().constData());
    return 0;
}
