/*
 * Checks that GuardedApplication::deliverGuarded passes on a handler's result when the handler
 * returns. When the handler throws, it must return false and report one message through the given
 * sink rather than let the exception end the program.
 */
#include "ui/platform/guardedapplication.h"

#include "core/messagesink.h"

#include "support/testregistry.h"

#include <QTest>

#include <new>
#include <string>
#include <vector>

namespace {

// Stands in for the message boxes, keeping each text shown in order so a test can compare the
// whole list at once.
struct RecordedMessages : MessageSink {
    std::vector<std::string> texts;
    void showMessage(const std::string &text) override { texts.push_back(text); }
};

} // namespace

class TestGuardedApplication : public QObject {
    Q_OBJECT

private slots:
    void deliveryPassesItsResultOn()
    {
        RecordedMessages messages;
        QVERIFY(GuardedApplication::deliverGuarded([] { return true; }, &messages));
        QVERIFY(messages.texts.empty());
    }

    // A failed allocation in a handler (a file larger than memory) is reported, not fatal.
    void escapingErrorIsReportedAndTheProgramGoesOn()
    {
        RecordedMessages messages;
        const bool delivered = GuardedApplication::deliverGuarded([]() -> bool { throw std::bad_alloc(); }, &messages);
        QVERIFY(!delivered);
        QCOMPARE(messages.texts, std::vector<std::string>{"An unexpected error stopped the last action: "
                                                          "std::bad_alloc"});
    }
};

ORVENIX_TEST(TestGuardedApplication)
#include "test_guardedapplication.moc"
