#pragma once

#include "linha.h"

// Query pieces the four revenue-document records share. Aliases: REC the
// revenue entry, RD/RT its item and code, RO/ROT the item a deduction
// deducts from, DP a payroll commitment, DF the payer, D the receiving
// account and U its budget unit.
#include "sql_pieces.h"

namespace engine::records::dcr {

/// The revenue code of the entry's item. A deduction item ("9...") gives the
/// first two characters of its own code followed by the deducted item's origin
/// code, cut to 10; any other item the first 8 characters of its origin code.
/// The points are taken out before cutting: cutting first would keep only
/// four digits of a dotted code such as 1.1.1.2.50.0.1.
inline QString codigoReceita()
{
    return QStringLiteral(
        "IIF(RD.CODRE LIKE '9%', "
        "SUBSTRING(SUBSTRING(RT.CODRE FROM 1 FOR 2) || REPLACE(ROT.CODRE_ORIGEM, '.', '') FROM 1 FOR 10), "
        "SUBSTRING(REPLACE(RT.CODRE_ORIGEM, '.', '') FROM 1 FOR 8))");
}

/// The entry's budget item with its code, and the deducted item's, both of
/// the entry's database (an item number is repeated under every database of
/// a consolidated year).
inline QString itemDaReceita()
{
    return QStringLiteral("INNER JOIN RECDIS RD ON RD.FICHA = REC.FICHA AND RD.DB = REC.DB\n"
                          "INNER JOIN RECTAB RT ON RT.CODRE = RD.CODRE\n"
                          "LEFT JOIN RECDIS RO ON RO.FICHA = REC.FICHADEDUZ AND RO.DB = REC.DB\n"
                          "LEFT JOIN RECTAB ROT ON ROT.CODRE = RO.CODRE\n");
}

/// The account that received the money and its budget unit, which give the
/// organ and unit of every line.
inline QString contaRecebedora()
{
    return QStringLiteral("INNER JOIN DESCON D ON D.CONTA = REC.CONTA\n"
                          "INNER JOIN TABUNIDADE U ON U.PODER = D.PODERCC AND U.ORGAO = D.ORGAOCC "
                          "AND U.UNIDADE = D.UNIDADECC\n");
}

/// A payroll commitment the entry was withheld from.
inline QString folhaRetida()
{
    return QStringLiteral("LEFT JOIN DESPES DP ON DP.PKEMP = REC.PKEMP AND DP.CATEC LIKE '3.1.90.11.%'\n");
}

/// The run's entities and month, on the item's entity and the entry date.
inline QString doMes(const RunParams &p)
{
    return QStringLiteral("RD.EMPRESA IN ") + sql::entidades(p) + QStringLiteral("\n  AND ")
           + sql::noMes(QStringLiteral("REC.DTLAN"), p);
}

/// Contributor columns: the document kind (6 for a payroll withholding, then
/// by the length of the formatted document: 18 CNPJ, 14 CPF, anything else
/// 7), the document or "LANCAMENTO <entry>" when there is none, the name or
/// "DIVERSOS CONTRIBUINTES".
inline QString colunasContribuinte()
{
    return QStringLiteral(
        "       IIF(DP.PKEMP IS NOT NULL, '6', IIF(CHAR_LENGTH(TRIM(DF.INSMF)) = 18, '1',\n"
        "           IIF(CHAR_LENGTH(TRIM(DF.INSMF)) = 14, '2', '7'))) AS TIPO_IDENT_CONTR,\n"
        "       IIF(TRIM(COALESCE(DF.INSMF, '')) = '', 'LANCAMENTO ' || REC.NLANC, DF.INSMF) AS IDENT_CONTR,\n"
        "       IIF(TRIM(COALESCE(DF.NOME, '')) = '', 'DIVERSOS CONTRIBUINTES', DF.NOME) AS NOME_CONTR");
}

/// Credit columns. A cash account (ledger 3111...) is bank 9999 and
/// document kind 9; otherwise a cheque is kind 1 with the cheque number and
/// anything else kind 2 with the entry number.
inline QString colunasCredito()
{
    return QStringLiteral(
        "       IIF(SUBSTRING(D.BALCO FROM 1 FOR 4) = '3111', '9999', D.BANCO) AS BANCO, D.AGENCIA, D.CONTAC,\n"
        "       IIF(TRIM(COALESCE(REC.CHEQUE, '')) = '', CAST(REC.NLANC AS VARCHAR(20)), REC.CHEQUE) AS NUM_DOC, REC.DTLAN,\n"
        "       IIF(SUBSTRING(D.BALCO FROM 1 FOR 4) = '3111', '9',\n"
        "           IIF(TRIM(COALESCE(REC.CHEQUE, '')) = '', '2', '1')) AS TIPO_DOC");
}

/// Characters kept of the contributor's document: its digits and the words of
/// the "LANCAMENTO <entry>" placeholder.
inline constexpr const char *kDocumentoContribuinte = "LANCMETO0123456789 ";
/// Characters kept of an account number, which is then zero-filled to 10.
inline constexpr const char *kNumeroConta = "0123456789X";

/// Fields of the credit of a receipt (bank, agency, account, document, date
/// and kind), read from the columns of colunasCredito().
inline QList<FieldDef> camposCredito()
{
    return {
        {"NumBanco", "tipo:c;tam:4,4", src::number("BANCO", 4)},
        {"NumAgencia", "tipo:c;tam:6,6", src::number("AGENCIA", 6)},
        {"NumConta", "tipo:c;tam:10,10", src::limpo("CONTAC", kNumeroConta, 10, '0')},
        {"NumDocCredi", "tipo:c;tam:1,20", src::cheque("NUM_DOC", "TIPO_DOC")},
        {"DtCredi", "tipo:n;tam:8,8", src::dateTime("DTLAN", 8)},
        {"TipoDocCredi", "tipo:n;tam:1,1", src::number("TIPO_DOC")},
    };
}

} // namespace engine::records::dcr
