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
    void showsTheTextUnderTheProgramsNameWithOneOkButton()
    {
        QString title, text;
        int buttons = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            buttons = int(box->buttons().size());
            box->button(QMessageBox::Ok)->click();
        });
        QtMessageSink sink;
        sink.showMessage("Error 53\nGr\xfc\xdf <b>");
        QCOMPARE(title, QStringLiteral("Orvenix"));
        QCOMPARE(text, QString::fromUtf8("Error 53\nGr\u00fc\u00df <b>"));
        QCOMPARE(buttons, 1);
    }
};

ORVENIX_TEST(TestQtMessageSink)
#include "test_qtmessagesink.moc"
