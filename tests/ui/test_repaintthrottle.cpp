#include "ui/platform/repaintthrottle.h"

#include "support/testregistry.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// A shown line edit that counts its paint events and the text each one showed.
class CountedEdit : public QLineEdit {
public:
    int paints = 0;
    QString painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        painted = text();
        QLineEdit::paintEvent(event);
    }
};

// A text set and the events run after each, as the load does for every line; for as long as
// `milliseconds`; returns how many frames of 16 ms that took, begun ones counted.
int changeEveryLine(CountedEdit &edit, RepaintThrottle &throttle, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    int line = 0;
    while (clock.elapsed() < milliseconds) {
        throttle.beforeChange();
        edit.setText(QStringLiteral("loading %1").arg(++line));
        QCoreApplication::processEvents();
    }
    return int(clock.elapsed() / RepaintThrottle::frameMilliseconds) + 1;
}

} // namespace

class TestRepaintThrottle : public QObject {
    Q_OBJECT

private slots:
    void repaintsAtMostOnceAFrameAndShowsTheLastText_data()
    {
        QTest::addColumn<bool>("endedByTheFrame"); // else by the throttle's end
        QTest::newRow("frame ends") << true;
        QTest::newRow("throttle ends") << false;
    }

    void repaintsAtMostOnceAFrameAndShowsTheLastText()
    {
        QFETCH(bool, endedByTheFrame);
        CountedEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QCoreApplication::processEvents();
        edit.paints = 0;
        auto throttle = std::make_unique<RepaintThrottle>(&edit);
        const int frames = changeEveryLine(edit, *throttle, 200);
        QVERIFY2(edit.paints >= 2 && edit.paints <= frames + 1,
                 qPrintable(QStringLiteral("%1 paints in %2 frames").arg(edit.paints).arg(frames)));
        const QString last = edit.text();
        if (!endedByTheFrame)
            throttle.reset();
        QVERIFY(QTest::qWaitFor([&] { return edit.painted == last; }, 1000));
        QVERIFY(edit.updatesEnabled());
    }

    void firstChangeAfterAQuietFrameRepaintsAtOnce()
    {
        CountedEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        RepaintThrottle throttle(&edit);
        QTest::qWait(3 * RepaintThrottle::frameMilliseconds);
        throttle.beforeChange();
        edit.setText(QStringLiteral("loading INTC"));
        QCoreApplication::processEvents();
        QCOMPARE(edit.painted, QStringLiteral("loading INTC"));
    }

    // Screenshots taken while a change is held back show it all the same.
    void grabShowsAHeldChange()
    {
        CountedEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        RepaintThrottle throttle(&edit);
        throttle.beforeChange();
        edit.setText(QStringLiteral("loading INTC"));
        throttle.beforeChange(); // no events in between: the frame has not ended
        edit.setText(QStringLiteral("loading CSCO"));
        QVERIFY(!edit.updatesEnabled());
        const QImage held = edit.grab().toImage();
        QVERIFY(QTest::qWaitFor([&] { return edit.updatesEnabled(); }, 1000));
        QCOMPARE(held, edit.grab().toImage());
    }
};

ORVENIX_TEST(TestRepaintThrottle)
#include "test_repaintthrottle.moc"
