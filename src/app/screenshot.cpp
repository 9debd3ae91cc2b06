// Renders the program's windows to PNG files for a human look: orvenix-screenshot OUTDIR.
// Runs on any Qt platform; scripts/screenshot uses the offscreen one. The program's settings
// live in a temporary data folder, so the user's own are never touched.
#include "core/messagesink.h"
#include "ui/filechooser.h"
#include "ui/form1.h"
#include "ui/form3.h"
#include "ui/latin1.h"
#include "ui/xform1.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// Messages go to the error stream instead of a modal box.
class PrintedMessages : public MessageSink {
public:
    void showMessage(const std::string &text) override { std::fprintf(stderr, "message: %s\n", text.c_str()); }
};

// Every dialog is cancelled.
class NoChoices : public FileChooser {
public:
    std::optional<std::string> chooseFile(QWidget *, const std::string &, const std::string &,
                                          const std::string &) override
    {
        return std::nullopt;
    }
    std::optional<std::string> chooseFolder(QWidget *, const std::string &, const std::string &) override
    {
        return std::nullopt;
    }
};

void settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

bool save(QWidget &window, const QDir &outDir, const QString &name)
{
    const QString path = outDir.filePath(name);
    if (window.grab().save(path))
        return true;
    QTextStream(stderr) << "cannot write " << path << "\n";
    return false;
}

// Each window as the user would see it right after start-up; hidden windows are shown for the
// picture only.
bool grabWindows(Form1 &form, const QDir &outDir)
{
    Form3 &magnifier = form.form3();
    magnifier.resize(int(form.width() * 0.35), int(form.height() * 0.47));
    magnifier.show();
    form.xForm1().show();
    settle();
    return save(form, outDir, "form1.png") && save(magnifier, outDir, "form3.png") &&
           save(form.xForm1(), outDir, "xform1.png");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: orvenix-screenshot OUTDIR\n";
        return 2;
    }
    const QDir outDir(arguments.at(1));
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    PrintedMessages messages;
    NoChoices chooser;
    Form1 form(messages, chooser, [] {});
    form.Form_Load();
    form.show();
    settle();
    return grabWindows(form, outDir) ? 0 : 1;
}
