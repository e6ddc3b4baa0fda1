#pragma once

#include <QString>

namespace legacy {

/// Numbers the rows of one file within their day: 1, 2, 3 ... while
/// consecutive rows share the date, 1 again on a new date. The credit and
/// the transfer lines number their rows this way.
class SequenciaNoDia {
public:
    /// The number of the next row, dated `data` ("yyyymmdd").
    int proxima(const QString &data);
    /// Every file starts counting afresh.
    void reiniciar();

private:
    QString m_data;
    int m_numero = 0;
};

} // namespace legacy
