#pragma once

// Field builders shared by the legacy writers: each takes a column of the
// writer's row and applies the court's formatting steps in order.
#include "dm_gerar_arquivos.h"
#include "escritor.h"
#include "funcoes_tce.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <algorithm>
#include <array>

namespace legacy::fmt {

using Formatar = std::function<QString(engine::RowReader &, const ValoresExecucao &)>;

/// The column as text; a null column is empty (not "0").
inline QString texto(engine::RowReader &r, const char *coluna)
{
    const QVariant v = r.value(QLatin1String(coluna));
    return v.isNull() ? QString() : v.toString();
}
inline double numero(engine::RowReader &r, const char *coluna) { return r.value(QLatin1String(coluna)).toDouble(); }

/// The manager of the row's unit (column `codlo`) in office on the date of
/// the line's fact (column `data`): the one look-up every writer names a
/// manager through.
inline GestorLegado gestorNaData(engine::RowReader &r, TDM_GerarArquivos &dm, const char *codlo, const char *data)
{
    return dm.PegaGestor(texto(r, codlo), r.value(QLatin1String(data)).toDate());
}

/// "yyyymmdd", "0" for an empty date.
inline QString data(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return QStringLiteral("0");
    if (v.typeId() == QMetaType::QDate)
        return shell::MOSTRADATA(v.toDate());
    return shell::MOSTRADATA(v.toDateTime());
}

/// Between double quotes, not cut.
inline QString aspas(const QString &s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

/// A text written as stored: a double quote, CR or LF would break the line
/// or the field, so each becomes a blank; nothing else changes.
inline QString semQuebra(QString s)
{
    for (QChar &c : s)
        if (c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return s;
}

/// The digits of a text without its leading zeros, "0" when none is left;
/// read as text so that long numbers keep every digit.
inline QString digitosSemZeros(const QString &s)
{
    QString d = shell::PEGANUMERO(s);
    qsizetype i = 0;
    while (i < d.size() && d[i] == QLatin1Char('0'))
        ++i;
    d = d.mid(i);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

/// Not empty and only the digits 0 to 9.
inline bool soDigitos(const QString &s)
{
    return !s.isEmpty() && std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

/// A cheque number of digits whose value is above zero. Read as text: a
/// number longer than any integer type is still a cheque, never an error.
inline bool chequeAcimaDeZero(const QString &s)
{
    return soDigitos(s) && std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c != QLatin1Char('0'); });
}

/// A field that needs the run's frame: the manager look-up or the current
/// file's counts.
using FormatarNoQuadro = std::function<QString(engine::RowReader &, TDM_GerarArquivos &)>;

inline CampoEscritor campo(const char *nome, FormatarNoQuadro f) { return {QLatin1String(nome), std::move(f)}; }
/// A field made from the row and the run's values.
inline CampoEscritor campo(const char *nome, Formatar f)
{
    return {QLatin1String(nome), [f = std::move(f)](engine::RowReader &r, TDM_GerarArquivos &dm) { return f(r, dm.valores()); }};
}
/// A field made from the row alone.
inline CampoEscritor campo(const char *nome, std::function<QString(engine::RowReader &)> f)
{
    return {QLatin1String(nome), [f = std::move(f)](engine::RowReader &r, TDM_GerarArquivos &) { return f(r); }};
}

/// T n
inline CampoEscritor T(const char *nome, const char *col, int n)
{
    return campo(nome, [col, n](engine::RowReader &r, const ValoresExecucao &) { return shell::CAMPOTEXTO(texto(r, col), n); });
}
/// Z z -> T t
inline CampoEscritor ZT(const char *nome, const char *col, int z, int t)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) {
        return shell::CAMPOTEXTO(shell::ZeroEsquerda(z, texto(r, col)), t);
    });
}
/// D -> Z z -> T t
inline CampoEscritor DZT(const char *nome, const char *col, int z, int t)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) {
        return shell::CAMPOTEXTO(shell::ZeroEsquerda(z, shell::PEGANUMERO(texto(r, col))), t);
    });
}
/// D -> T t
inline CampoEscritor DT_(const char *nome, const char *col, int t)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) {
        return shell::CAMPOTEXTO(shell::PEGANUMERO(texto(r, col)), t);
    });
}
/// D -> Q
inline CampoEscritor DQ(const char *nome, const char *col)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) { return aspas(shell::PEGANUMERO(texto(r, col))); });
}
/// DT
inline CampoEscritor Data(const char *nome, const char *col)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) { return data(r.value(QLatin1String(col))); });
}
/// V d
inline CampoEscritor V(const char *nome, const char *col, int d = 2)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) { return shell::VALOR_TCM(numero(r, col), d); });
}
/// The text unchanged, no quotes.
inline CampoEscritor Cru(const char *nome, const char *col)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) { return texto(r, col); });
}
/// The text as stored, no quotes; a double quote, CR or LF becomes a blank.
inline CampoEscritor ComoGuardado(const char *nome, const char *col)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) { return semQuebra(texto(r, col)); });
}
/// Q: the text as stored between double quotes, not cut; a double quote, CR
/// or LF inside becomes a blank.
inline CampoEscritor AspasGuardado(const char *nome, const char *col)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) { return aspas(semQuebra(texto(r, col))); });
}
/// S s -> T t: zeros on the left to s (never cut), then the text field.
inline CampoEscritor ST(const char *nome, const char *col, int s, int t)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) {
        return shell::CAMPOTEXTO(shell::STRZERO(texto(r, col), s), t);
    });
}
/// YM: "yyyymm" of a date column, "0" for an empty date.
inline CampoEscritor AnoMesData(const char *nome, const char *col)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) {
        const QVariant v = r.value(QLatin1String(col));
        if (v.isNull() || !v.isValid())
            return QStringLiteral("0");
        if (v.typeId() == QMetaType::QDate)
            return shell::FormataAnoMes(v.toDate());
        return shell::FormataAnoMes(v.toDateTime());
    });
}
/// A fixed text, as given.
inline CampoEscritor Fixo(const char *nome, const QString &valor)
{
    return campo(nome, [valor](engine::RowReader &, const ValoresExecucao &) { return valor; });
}
/// ANO + (MES -> Z 2), raw.
inline CampoEscritor AnoMes(const char *nome)
{
    return campo(nome, [](engine::RowReader &r, const ValoresExecucao &) {
        return texto(r, "ANO") + shell::ZeroEsquerda(2, texto(r, "MES"));
    });
}
/// The exercise followed by the run's month, raw.
inline CampoEscritor ExercicioMes(const char *nome)
{
    return campo(nome, [](engine::RowReader &, const ValoresExecucao &v) { return v.exercicio + v.VarMes; });
}

/// The run's balance type, "C", "P" or "G", as a text of width 1.
inline CampoEscritor TipoBalancete(const char *nome)
{
    return campo(nome, [](engine::RowReader &, const ValoresExecucao &v) { return shell::CAMPOTEXTO(v.VarTipoBal, 1); });
}
/// A resource source code (`FONRO`) is written as stored: its group (the
/// first character) and its specification (the next nine), each between
/// double quotes; a quote, CR or LF in the code becomes a blank so that the
/// line keeps its fields.
inline QString grupoFonte(const QString &fonro) { return aspas(semQuebra(fonro.left(1))); }
inline QString especificacaoFonte(const QString &fonro) { return aspas(semQuebra(fonro.mid(1, 9))); }

/// The group and specification fields of the source code in column `col`.
inline QList<CampoEscritor> FonteAspas(const char *nomeGrupo, const char *nomeEspec, const char *col)
{
    return {
        campo(nomeGrupo, [col](engine::RowReader &r) { return grupoFonte(texto(r, col)); }),
        campo(nomeEspec, [col](engine::RowReader &r) { return especificacaoFonte(texto(r, col)); }),
    };
}
/// ZeroDireita n -> T n: codes the court reads filled on the right.
inline CampoEscritor ZDT(const char *nome, const char *col, int n)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) {
        return shell::CAMPOTEXTO(shell::ZeroDireita(n, texto(r, col)), n);
    });
}

// The pieces every line head is made of, for the writers whose head holds
// them in another order or with fields between them.

/// The record code, T 3.
inline CampoEscritor Registro(const QString &codigo, const char *nome = "CodARQ")
{
    return Fixo(nome, shell::CAMPOTEXTO(codigo, 3));
}
/// The municipality's court code, T 3.
inline CampoEscritor Municipio(const char *nome = "_CodMunicipio")
{
    return campo(nome, [](engine::RowReader &, const ValoresExecucao &v) { return shell::CAMPOTEXTO(v.CodMunicipio, 3); });
}
/// The exercise followed by "00", raw.
inline CampoEscritor Exercicio()
{
    return campo("mexer", [](engine::RowReader &, const ValoresExecucao &v) { return v.exercicio + QStringLiteral("00"); });
}

/// Fields 1 to 3: the record code, the municipality and the exercise + "00".
inline QList<CampoEscritor> inicio(const QString &codigo) { return {Registro(codigo), Municipio(), Exercicio()}; }
/// Fields 1 to 5: the start, then ORGAO and UNIDADE -> Z 2 -> T 2.
inline QList<CampoEscritor> cabecalho(const QString &codigo)
{
    return inicio(codigo) + QList<CampoEscritor>{ZT("CodOrgao", "ORGAO", 2, 2), ZT("CodUnidade", "UNIDADE", 2, 2)};
}

/// A failed check: its error row, and the file ends with errors.
inline void erro(TDM_GerarArquivos &dm, int seq, const QString &campo, const QString &texto, const QString &corrigir,
                 const QString &solucao)
{
    dm.ESCREVE_ERRO(seq, campo, texto, corrigir, solucao);
    dm.STATUS_TXT = QStringLiteral("0");
}

/// The names of the programme classification's fields: the columns' own.
inline constexpr std::array<const char *, 6> kColunasProgramatica{"FUNCAO", "SUBFUNCAO", "PROGRAMA",
                                                                  "PROJTIP", "PROJATIV", "ACAO"};
/// The same fields under the names of the new generator's layout.
inline constexpr std::array<const char *, 6> kNomesProgramatica{"CodFunc", "CodSubFunc", "CodProg",
                                                                 "CodProjAtiv", "NumProjAtiv", "NumSubProjAtiv"};

/// The programme classification of an expense (function, subfunction,
/// programme, project kind, project and action) from the row's columns of
/// those names; `nomes` name the six fields in the error rows.
inline QList<CampoEscritor> Programatica(const std::array<const char *, 6> &nomes = kColunasProgramatica)
{
    return {
        ZT(nomes[0], "FUNCAO", 2, 2),
        ZT(nomes[1], "SUBFUNCAO", 3, 3),
        ZT(nomes[2], "PROGRAMA", 4, 4),
        T(nomes[3], "PROJTIP", 1),
        ZT(nomes[4], "PROJATIV", 3, 3),
        ZT(nomes[5], "ACAO", 4, 4),
    };
}

/// A writer's file and whom it is for; its query and fields come after.
inline Escritor declara(const QString &codigo, const QString &arquivo, const QString &titulo, const QStringList &responsaveis,
                        const QStringList &envios)
{
    Escritor e;
    e.codigo = codigo;
    e.arquivo = arquivo;
    e.titulo = titulo;
    e.responsaveis = responsaveis;
    e.envios = envios;
    return e;
}

/// A text column the court wants of a least length: the field's order in
/// the line and its name in the error row.
struct TamanhoMinimo {
    int seq;
    const char *campo;
    const char *col;
};

/// A writer's checks of texts too short, in order of the fields.
inline std::function<void(TDM_GerarArquivos &, engine::RowReader &)> tamanhosMinimos(const QList<TamanhoMinimo> &checks)
{
    return [checks](TDM_GerarArquivos &dm, engine::RowReader &r) {
        for (const TamanhoMinimo &c : checks)
            dm.VerificaTamMin(c.seq, QString::fromUtf8(c.campo), texto(r, c.col), QString());
    };
}

/// Condition that keeps a query's rows only in the first month (and the
/// budget reference): VarMes is a checked two-digit month.
inline QString soNoPrimeiroMes(const ValoresExecucao &v) { return QStringLiteral("'%1' = '01'").arg(v.VarMes); }

/// The period condition on a date column: the run's bounds, formatted by the
/// run from typed dates.
inline QString periodo(const ValoresExecucao &v, const char *coluna)
{
    return QStringLiteral("%1 BETWEEN %2 AND %3").arg(QLatin1String(coluna), v.diaInicialSql(), v.diaFinalSql());
}

/// Characters from `pos` (0-based) on, at most n, between double quotes and
/// not cut further; the text is written as stored, so a double quote, CR or
/// LF in it becomes a blank.
inline CampoEscritor AspasTrecho(const char *nome, const char *col, int pos, int n)
{
    return campo(nome, [=](engine::RowReader &r, const ValoresExecucao &) { return aspas(semQuebra(texto(r, col).mid(pos, n))); });
}

/// An amount held as text, with `decimais` decimals and "." as separator.
/// Read digit by digit, so that no text (empty, long or not a number) can
/// fail: no digit is zero; the last "." or "," starts the decimals, which
/// are cut or zero-filled to `decimais`.
inline QString valorDeTexto(const QString &s, int decimais)
{
    const QString t = s.trimmed();
    const qsizetype sep = std::max(t.lastIndexOf(QLatin1Char('.')), t.lastIndexOf(QLatin1Char(',')));
    const QString inteiro = digitosSemZeros(sep < 0 ? t : t.left(sep));
    const QString fracao = decimais > 0 ? shell::ZeroDireita(decimais, sep < 0 ? QString() : shell::PEGANUMERO(t.mid(sep + 1)))
                                        : QString();
    const bool negativo = t.startsWith(QLatin1Char('-')) && (inteiro != QLatin1String("0") || fracao.toULongLong() != 0);
    return (negativo ? QStringLiteral("-") : QString()) + inteiro + (decimais > 0 ? QLatin1Char('.') + fracao : QString());
}

/// A date held as text, "yyyymmdd": "0" when empty; read as the product
/// writes dates ("dd.mm.yyyy", "dd/mm/yyyy", "yyyy-mm-dd"); any other text
/// gives its digits, "0" when it has none. Never fails.
inline QString dataDeTexto(const QString &s)
{
    const QString t = s.trimmed();
    for (const char *formato : {"dd.MM.yyyy", "dd/MM/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(formato));
        if (d.isValid())
            return shell::MOSTRADATA(d);
    }
    const QString digitos = shell::PEGANUMERO(t);
    return digitos.isEmpty() ? QStringLiteral("0") : digitos;
}

} // namespace legacy::fmt
