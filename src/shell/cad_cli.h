#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

namespace shell {

/// The client record of the year database (table CADCLI) and the cache of the
/// configuration table CONFIG_VORN, for the entity of database number `DB`.
class TCadCli {
public:
    /// Loads the client record; database errors propagate (SqlError).
    TCadCli(QSqlDatabase connection, int db);

    void refreshConnection(int db);
    /// Sets the engine's session context '_DB' to this entity's number;
    /// errors are ignored (older databases lack the procedure).
    void setContextoDB(QSqlDatabase connection);
    /// Reloads the client record, widening CADCLI when it lacks newer columns.
    void GetParametros();

    bool GetEstruturaDB();
    int GetDB();
    /// Condition restricting a query to the entity: empty when there is none,
    /// otherwise " [ <connector> ][<alias>.]DB = <n> ".
    QString FiltraDB(const QString &alias, const QString &connector);
    /// Trimmed VALOR of CONFIG_VORN for the pair (exact, case-sensitive).
    QString RETORNA_PARAMETRO(const QString &modulo, const QString &parametro);

    QString GetEmpresa();
    QString GetEmpresaTipo();
    /// A column of the client record as text; throws when the column is missing.
    QString GetCampo(const QString &column);
    /// Writes a column of the client record (NULL for an empty value).
    void SetCampo(const QString &column, const QString &value);
    QString GetTRAVA();
    QString GetTRAVADIARIO();
    void SetTrava(const QString &value);
    void SetTravaDiario(const QString &value);

    QString Exercicio() const { return m_exercicio; }
    QString Estado() const { return m_estado; }
    QString CNPJ() const { return m_cnpj; }
    bool SEMXML() const { return m_semXml; }
    QString CLNT1() const { return m_clnt1; }
    int CICLO_PPA() const { return m_cicloPpa; }
    bool CONTROLE_RESERVA() const { return m_controleReserva; }
    QString CIDADE() const { return m_cidade; }
    QString ENDERECO() const { return m_endereco; }
    bool PCASP() const { return m_pcasp; }
    QString Cidade_IBGE() const { return m_cidadeIbge; }
    int NROSCRIPT() const { return m_nroScript; }

private:
    bool connected() const { return m_connection.isOpen(); }
    QString readCached(QString *cache, const char *column);

    QSqlDatabase m_connection;
    int m_nroScript = -1;
    QString m_exercicio, m_estado, m_cnpj, m_clnt1, m_cidade, m_endereco, m_cidadeIbge;
    bool m_semXml = false, m_controleReserva = false, m_pcasp = false;
    int m_cicloPpa = 0;
    bool m_estruturaDB = false;
    int m_db = -1;
    QString m_trava, m_travaDiario;
    bool m_configLoaded = false;
    QHash<QString, QString> m_config; // "MODULO\x1FPARAMETRO" -> trimmed VALOR
};

/// dm's client record condition, or empty text when dm does not exist.
QString FiltraDB(const QString &alias, const QString &connector);
/// dm's exercise, or "0000" when dm does not exist.
QString CadCliExercicio();

} // namespace shell
