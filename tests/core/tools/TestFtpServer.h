#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A real FTP or FTPS server (pyftpdlib) on 127.0.0.1 for one test. Debian's python3 has the
// module; a python3 first on PATH may not, so the system one is used.
class TestFtpServer {
public:
    ~TestFtpServer() { stop(); }

    // Starts serving root; extra: "--throttle N" or "--cert PEM". Returns the port, 0 on failure.
    int start(const QString& root, const QStringList& extra = {}) {
        stop();
        m_proc.setStandardErrorFile(QProcess::nullDevice());
        m_proc.start(QStringLiteral("/usr/bin/python3"),
                     QStringList{QStringLiteral(DEREREZ_TEST_SOURCE_DIR "/core/tools/ftp_server.py"),
                                 QStringLiteral("--root"), root} +
                         extra);
        if (!m_proc.waitForStarted(5000))
            return 0;
        QByteArray line;
        while (!line.contains('\n') && m_proc.waitForReadyRead(10000))
            line += m_proc.readAllStandardOutput();
        m_port = line.trimmed().toInt();
        return m_port;
    }
    // Kills the server at once (connections drop).
    void stop() {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.kill();
            m_proc.waitForFinished(5000);
        }
        m_port = 0;
    }
    int port() const { return m_port; }
    qint64 pid() const { return m_proc.processId(); }

    // A self-signed certificate for 127.0.0.1 with its key in one PEM file; also the CA file.
    static bool makeCertificate(const QString& pem) {
        const QString key = pem + QStringLiteral(".key"), crt = pem + QStringLiteral(".crt");
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("openssl"),
                {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                 QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                 QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                 QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                 QStringLiteral("-keyout"), key, QStringLiteral("-out"), crt});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return false;
        QFile k(key), c(crt), out(pem);
        if (!k.open(QIODevice::ReadOnly) || !c.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return false;
        out.write(c.readAll() + k.readAll());
        return true;
    }

private:
    QProcess m_proc;
    int m_port = 0;
};
