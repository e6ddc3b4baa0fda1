#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>

// A fresh year database filled through isql-fb: once this process attaches,
// the embedded engine keeps the file and isql-fb could no longer open it.
struct BaseGrande {
    QTemporaryDir dir;
    QString database;

    explicit BaseGrande(const QString &fill)
    {
        QProcess create;
        create.start(QStringLiteral(KALDE_CREATE_DB), {dir.path(), "2023"});
        create.waitForFinished(120000);
        database = dir.path() + "/ARQ2023/VORN2023.FDB";
        QFile script(dir.path() + "/fill.sql");
        script.open(QIODevice::WriteOnly);
        script.write(fill.toUtf8());
        script.close();
        QProcess isql;
        isql.start("isql-fb", {"-q", "-ch", "UTF8", "-user", "QTRVORN8", "-i", script.fileName(), database});
        isql.waitForFinished(600000);
        if (isql.exitCode() != 0)
            std::fprintf(stderr, "%s\n", isql.readAllStandardError().constData());
    }
};
