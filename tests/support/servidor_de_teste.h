#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

#include <csignal>

/// The private Firebird server that tests/scripts/with_firebird_server.sh
/// started, as a test stops it (a power cut at the server) and starts it
/// again (the server back after maintenance). The running server's pid is
/// kept in the root folder's server.pid, where the script's cleanup finds it.
class ServidorDeTeste {
public:
    /// "127.0.0.1/<port>", as the INI's `Servidor` names it.
    QString endereco() const { return qEnvironmentVariable("KALDE_TEST_SERVER"); }
    bool disponivel() const { return !endereco().isEmpty() && !raiz().isEmpty(); }

    /// Kills the server's process group at once and waits, at most
    /// `limiteMs`, until its port refuses connections.
    bool parar(int limiteMs = 15000) const
    {
        const qint64 pid = pidAtual();
        if (pid <= 0 || ::kill(pid_t(-pid), SIGKILL) != 0)
            return false;
        return esperarPorta(false, limiteMs);
    }

    /// Starts the server again in a process group of its own and waits, at
    /// most `limiteMs`, until its port takes connections.
    bool iniciar(int limiteMs = 15000) const
    {
        QProcess servidor;
        servidor.setProgram(QStringLiteral("setsid"));
        servidor.setArguments({QStringLiteral("/usr/sbin/firebird")});
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("FIREBIRD"), raiz());
        ambiente.insert(QStringLiteral("FIREBIRD_LOCK"), raiz() + QStringLiteral("/lock"));
        servidor.setProcessEnvironment(ambiente);
        servidor.setStandardOutputFile(raiz() + QStringLiteral("/server-reiniciado.log"), QIODevice::Append);
        servidor.setStandardErrorFile(raiz() + QStringLiteral("/server-reiniciado.log"), QIODevice::Append);
        qint64 pid = 0;
        if (!servidor.startDetached(&pid))
            return false;
        QFile arquivo(raiz() + QStringLiteral("/server.pid"));
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        arquivo.write(QByteArray::number(pid) + '\n');
        arquivo.close();
        return esperarPorta(true, limiteMs);
    }

    /// Freezes the server (a server that hangs, or a cable pulled): it
    /// keeps its connections and its port, the kernel still takes new
    /// connections, and nothing answers until descongelar().
    bool congelar() const
    {
        const qint64 pid = pidAtual();
        return pid > 0 && ::kill(pid_t(-pid), SIGSTOP) == 0;
    }
    bool descongelar() const
    {
        const qint64 pid = pidAtual();
        return pid > 0 && ::kill(pid_t(-pid), SIGCONT) == 0;
    }

    /// The server frozen while it lives, thawed whatever the test's outcome.
    class Congelado {
    public:
        explicit Congelado(const ServidorDeTeste &s) : m_servidor(s), m_congelado(s.congelar()) {}
        ~Congelado() { m_servidor.descongelar(); }
        Congelado(const Congelado &) = delete;
        Congelado &operator=(const Congelado &) = delete;
        bool ok() const { return m_congelado; }

    private:
        const ServidorDeTeste &m_servidor;
        bool m_congelado;
    };

private:
    QString raiz() const { return qEnvironmentVariable("KALDE_TEST_SERVER_ROOT"); }
    quint16 porta() const { return quint16(endereco().section(QLatin1Char('/'), 1).toUInt()); }

    qint64 pidAtual() const
    {
        QFile arquivo(raiz() + QStringLiteral("/server.pid"));
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll().trimmed().toLongLong() : 0;
    }

    bool esperarPorta(bool aberta, int limiteMs) const
    {
        const QDeadlineTimer prazo(limiteMs);
        while (!prazo.hasExpired()) {
            QTcpSocket s;
            s.connectToHost(QStringLiteral("127.0.0.1"), porta());
            const bool conectou = s.waitForConnected(200);
            if (conectou == aberta)
                return true;
            if (!conectou && s.error() != QAbstractSocket::ConnectionRefusedError)
                continue; // no answer within the wait: ask again
            QThread::msleep(50); // answered at once, the wrong way: ask again shortly
        }
        return false;
    }
};
