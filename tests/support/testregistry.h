#pragma once

#include <QObject>

#include <functional>
#include <vector>

// Lets each test file register its Qt Test class, so one executable per module runs them all.
namespace testsupport {

using TestFactory = std::function<QObject *()>;

std::vector<TestFactory> &registeredTests();
int runRegisteredTests(int argc, char **argv);

struct TestRegistrar {
    explicit TestRegistrar(TestFactory factory) { registeredTests().push_back(std::move(factory)); }
};

} // namespace testsupport

#define ORVENIX_TEST(Class)                                                                                            \
    static const testsupport::TestRegistrar registrar_##Class([] { return static_cast<QObject *>(new Class); });
