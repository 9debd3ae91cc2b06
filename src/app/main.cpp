#include "ui/form1.h"
#include "ui/qtfilechooser.h"
#include "ui/qtmessagesink.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QtMessageSink messages;
    QtFileChooser chooser;
    // Closing the main window ends the program at once, even inside a running loop's event pump.
    Form1 form(messages, chooser, [] {
        std::fflush(nullptr);
        std::quick_exit(0);
    });
    messages.setOwner(&form);
    form.Form_Load();
    form.show();
    return app.exec();
}
