// The built viewer, started as a user starts it.
#include "support/host_fixture.h"
#include "support/signal_check.h"

#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <csignal>

namespace soramina {
namespace {

// A file size limit (ulimit -f) makes the write of `driver` fail with the locate screen's
// message, as a full disk does, instead of ending the viewer with a temporary file left behind.
TEST(ViewerProgram, IgnoresTheFileSizeSignal)
{
    // Without `driver` the viewer says so in a message box and waits for the user.
    HostFixture host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    EXPECT_TRUE(ComesToIgnoreSignal(QStringLiteral(SORAMINA_BUILD_DIR "/soramina"), {},
        host.programDir(), environment, SIGXFSZ));
}

} // namespace
} // namespace soramina
