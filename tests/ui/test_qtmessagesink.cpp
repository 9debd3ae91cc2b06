/*
 * Checks that the message sink shows a modal box titled with the program's name, showing text
 * passed in as Latin-1 or UTF-8 bytes, with a single OK button. showMessage returns only once the
 * box is closed. A zero-delay timer therefore inspects the box from inside its modal loop and
 * clicks OK.
 */
#include "ui/platform/qtmessagesink.h"

#include "support/testregistry.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestQtMessageSink : public QObject {
    Q_OBJECT

private slots:
    void showsTheTextUnderTheProgramsNameWithOneOkButton_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Latin-1") << QByteArray("Error 53\nGr\xfc\xdf <b>")
                                 << QString::fromUtf8("Error 53\nGr\u00fc\u00df <b>");
        QTest::newRow("a path in UTF-8") << QByteArray("/q/caf\xc3\xa9.txt was not found")
                                         << QString::fromUtf8("/q/caf\u00e9.txt was not found");
    }

    void showsTheTextUnderTheProgramsNameWithOneOkButton()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, shown);
        QString title, text;
        int buttons = 0;
        // The timer fires only after the modal loop has started, which is when activeModalWidget()
        // returns the box.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            buttons = int(box->buttons().size());
            // Clicking OK closes the box, so showMessage returns and the values read here can be
            // checked.
            box->button(QMessageBox::Ok)->click();
        });
        QtMessageSink sink;
        sink.showMessage(message.toStdString());
        QCOMPARE(title, QStringLiteral("Orvenix"));
        QCOMPARE(text, shown);
        QCOMPARE(buttons, 1);
    }
};

ORVENIX_TEST(TestQtMessageSink)
#include "test_qtmessagesink.moc"
