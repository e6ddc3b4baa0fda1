#pragma once

#include "cadastro_def.h"

#include <QHash>
#include <QSqlRecord>
#include <QObject>

#include <optional>

namespace registrations {

/// The rules of a browse/edit registration over its record set: insert,
/// alter, delete, confirm, cancel and search, with the key policy and the
/// save sequence its declaration names. Windows only show what it decides.
class Cadastro : public QObject {
    Q_OBJECT
public:
    explicit Cadastro(CadastroDef def, QObject *parent = nullptr);

    const CadastroDef &def() const { return m_def; }
    RecordSet *dados() const { return m_rs; }

    /// Opens the record set (the whole list); throws on a database error.
    void abrir();
    bool editando() const { return m_rs->editing(); }

    /// A new row with its key values; true when it was started.
    bool inserir();
    /// Edits the current row; false when there is none (the declared
    /// warning is shown).
    bool alterar();
    /// Saves the row being edited; false leaves it in edit with the user's
    /// values (the reason has been shown).
    bool confirmar();
    /// Drops the open edit and every cached change.
    void cancelar();
    /// Asks, then deletes the current row; true when the database removed it.
    bool excluir();
    /// Reopens the list filtered (code: `porCodigo`; else a text the
    /// description contains); an empty text lists every row unless the
    /// declaration says otherwise. True when the list was read again.
    bool pesquisar(const QString &texto, bool porCodigo);

    /// Why a typed text cannot go into the field's column (letters in a
    /// number, a number beyond 32 bits, a text wider than the column);
    /// empty when it can.
    QString conferirEntrada(const CampoDef &campo, const QString &texto) const;
    /// Whether a code check (`verificacao`, its "?" bound to the value)
    /// returns a row.
    bool encontra(const QString &sql, const QVariant &valor) const { return encontra(sql, QVariantList{valor}); }
    /// The same with one value for each "?", in order.
    bool encontra(const QString &sql, const QVariantList &valores) const;
    /// The row such a check finds; none when it finds nothing.
    std::optional<QSqlRecord> procura(const QString &sql, const QVariantList &valores) const;
    std::optional<QSqlRecord> procura(const QString &sql, const QVariant &valor) const
    {
        return procura(sql, QVariantList{valor});
    }
    /// The characters a text field's column holds (0: no limit known).
    int largura(const QString &field) const;
    /// The characters the search box takes for a search by code or by
    /// description (0: no limit known).
    int larguraPesquisa(bool porCodigo) const;
    /// The field of the last rule confirm refused; empty after a save.
    QString campoRecusado() const { return m_campoRecusado; }

    /// The next number the key policy will hand out.
    int proximoNumero() const { return m_ultimoNumero + 1; }

signals:
    /// Entered (true) or left (false) edit mode.
    void modoEdicao(bool editando);
    /// The list was read again: its row count.
    void listaAberta(int registros);

private:
    QString selectCom(const QString &filtro) const;
    void lerUltimoNumero();
    bool cumpreRegras();
    /// The row being inserted has the key of a stored row: that row is
    /// edited instead, with the values typed. Throws on a database error.
    void regravaExistente();
    QList<RegraDef> regrasDaGravacao() const;
    /// No current row: the warning (when there is one) is shown.
    bool semRegistro(const QString &aviso) const;
    bool semDependentes();
    bool semDependentes(const DependenteDef &dep, bool valoresLidos);

    CadastroDef m_def;
    RecordSet *m_rs;
    int m_ultimoNumero = 0;
    QString m_campoRecusado;
    QHash<QString, int> m_larguras; ///< declared widths of the base table's text columns
    bool m_largurasLidas = false;
};

} // namespace registrations
