/*
 * Provides what an HTTPS LoopbackServer needs: the certificate and key read from the test
 * certificate folder, a QSslServer set up with them, and a default TLS configuration that trusts
 * the certificate. Clients using the default configuration accept the server only after
 * trustTestCertificate has run.
 */
#pragma once

#include "support/loopbackserver.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>

#include <memory>

// An HTTPS server on the loopback interface with the test certificate, which the process's
// default TLS configuration is made to trust.
namespace loopbackhttps {

inline QByteArray certificateFile(const char *name)
{
    QFile file(QStringLiteral(ORVENIX_TEST_CERTIFICATES "/") + QLatin1String(name));
    // A missing file ends the process through qFatal instead of giving empty certificate data.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test certificate file %s", name);
    return file.readAll();
}

inline void trustTestCertificate()
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(QSslCertificate(certificateFile("loopback.crt")));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

// Returned as a plain QTcpServer; LoopbackServer::origin still tells it is HTTPS through
// qobject_cast.
inline std::unique_ptr<QTcpServer> server()
{
    auto server = std::make_unique<QSslServer>();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(certificateFile("loopback.crt")));
    configuration.setPrivateKey(QSslKey(certificateFile("loopback.key"), QSsl::Rsa));
    server->setSslConfiguration(configuration);
    return server;
}

} // namespace loopbackhttps
