#pragma once

#include <QString>
#include <QTemporaryDir>

namespace bench {

constexpr int kLinhasCB106 = 100000;
constexpr int kLinhasNE601 = 100000;

// A fresh year database filled through isql-fb: once a process attaches,
// the embedded engine keeps the file and isql-fb could no longer open it.
struct BaseGrande {
    QTemporaryDir dir;
    QString database;

    explicit BaseGrande(const QString &fill);
};

/// kLinhasCB106 bank accounts opened in January and as many accounts already
/// sent in its history table.
QString preencherCB106();
/// A year of commitments for NE 601, the heaviest record of the expense
/// documents: kLinhasNE601 commitments spread over 2023 on the demo's budget
/// items, of 2,000 creditors, one in ten with a contract and its process, one
/// in fifty with a works; and as many notes already sent in January.
QString preencherNE601();

} // namespace bench
