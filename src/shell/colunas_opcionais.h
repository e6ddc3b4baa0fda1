#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>

namespace shell {

/// The columns of the accounting product's tables that the program reads
/// where the year database has them and does without where it has not:
/// the product's versions differ, and its tables are read as they are.
/// Until read, none is taken to be there.
class ColunasOpcionais {
public:
    /// Which of the optional columns this database has. Throws SqlError.
    static ColunasOpcionais ler(const QSqlDatabase &db);

    /// With every optional column, as a database of the newest versions.
    static ColunasOpcionais todas();

    /// `DESALD.DB`: the database of a dotation alteration, which a
    /// consolidated year needs to tell apart the items that repeat a number
    /// under each database.
    bool desaldDb() const { return tem(QStringLiteral("DESALD"), QStringLiteral("DB")); }

    bool tem(const QString &tabela, const QString &coluna) const;

private:
    QSet<QString> m_presentes; ///< "TABLE.COLUMN"
};

} // namespace shell
