/*
 * Keeps the list of test class factories and runs each class in turn, one instance at a time.
 */
#include "testregistry.h"

#include <QTest>

#include <memory>

namespace testsupport {

// A function-local static is built on first use, so registrars running during other files' static
// initialisation find it ready.
std::vector<TestFactory> &registeredTests()
{
    static std::vector<TestFactory> tests;
    return tests;
}

int runRegisteredTests(int argc, char **argv)
{
    int failures = 0;
    for (const TestFactory &factory : registeredTests()) {
        std::unique_ptr<QObject> test(factory());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    // Any failing class makes the exit status 1.
    return failures == 0 ? 0 : 1;
}

} // namespace testsupport
