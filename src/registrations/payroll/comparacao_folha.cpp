/*
 * Sets a month's payroll liquidations in the database against the lines of an FP file and says
 * whether the two totals agree to the cent. The period feeds the query, the query and the file
 * reader each produce a list with amounts in Centavos, and the verdict is drawn from those two
 * lists. Reading is all or nothing on both sides: the query throws and the file reader returns
 * false, so a partial list never reaches the comparison. A separate function works out where a
 * copy of a file belongs without touching the disk.
 */
#include "comparacao_folha.h"

#include "app_errors.h"
#include "leitor_linhas.h"
#include "linha_folha.h"
#include "transaction_scope.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace payroll {

PeriodoFolha periodoFolha(int ano, int mes)
{
    const QDate primeiro(ano, mes, 1);
    // The last day comes from stepping back from the next month's first: February 2024 runs from
    // the 1st to the 29th, December needs no special case.
    return {mes == 1 ? QDate(ano, 1, 2) : primeiro, primeiro.addMonths(1).addDays(-1)};
}

QList<LiquidacaoFolha> lerLiquidacoesFolha(QSqlDatabase db, const PeriodoFolha &periodo)
{
    // One expression serves both the selected column and the join, so the type shown is the type
    // matched. A commitment with no type becomes '00' and is listed only if TCMCE_FOLHA has a '00'
    // row for its category.
    static const QString tipo = QStringLiteral("CAST(COALESCE(SUBSTRING(D.TCMCE_TIPOFOLHA FROM 1 FOR 2),'00') AS VARCHAR(2))");
    // The sum comes as text so that no binary fraction touches the cents.
    const QString sql =
        QStringLiteral("SELECT D.CATEC, Z.CODIGO_ORG, Z.EMPRESA, D.DATAE, D.NEMPG, A.DATAE AS DTLIQ, "
                       "EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, %1 AS TIPO, "
                       "CAST(SUM(A.VADEM) AS VARCHAR(32)) AS VADEM "
                       "FROM VIEWLIQ A "
                       "INNER JOIN DESPES D ON D.PKEMP = A.PKEMP "
                       // An item number repeats under every database of a
                       // consolidated year: the commitment's own item only.
                       "INNER JOIN DESDIS B ON B.FICHA = D.FICHA AND B.DB = D.DB "
                       "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA "
                       "INNER JOIN DESFOR C ON C.CODIF = D.CODIF "
                       "INNER JOIN TCMCE_FOLHA F ON F.CATEC = D.CATEC AND F.TIPO_FOLHA = %1 "
                       "WHERE A.DATAE BETWEEN ? AND ? AND B.EXTRA = 'N' AND A.VADEM > 0 "
                       "GROUP BY D.CATEC, Z.CODIGO_ORG, Z.EMPRESA, D.DATAE, D.NEMPG, A.DATAE, D.TCMCE_TIPOFOLHA "
                       "ORDER BY D.CATEC, Z.EMPRESA, A.DATAE, D.NEMPG")
            .arg(tipo);
    // The month from one state of the database, as every run reads it.
    const shell::TransactionScope estado(db);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw shell::SqlError(q.lastError());
    // The two placeholders are bound by position, start before end; BETWEEN includes both days.
    q.addBindValue(periodo.inicio);
    q.addBindValue(periodo.fim);
    if (!q.exec())
        throw shell::SqlError(q.lastError());
    QList<LiquidacaoFolha> lista;
    while (q.next()) {
        LiquidacaoFolha l;
        l.catec = q.value(0).toString();
        l.codigoOrg = q.value(1).isNull() ? QString() : q.value(1).toString();
        l.empresa = q.value(2).toInt();
        l.datae = q.value(3).toDate();
        l.nempg = q.value(4).toInt();
        l.dtliq = q.value(5).toDate();
        l.ano = q.value(6).toInt();
        l.mes = q.value(7).toInt();
        l.tipo = q.value(8).toString();
        const std::optional<Centavos> v = lerCentavos(q.value(9).toString().trimmed());
        // An unreadable sum stops the whole reading, since a skipped or zeroed row would alter the
        // total without a trace.
        if (!v)
            throw shell::AppError(QStringLiteral("Valor de liquidação ilegível: \"%1\".").arg(q.value(9).toString()));
        l.vadem = *v;
        lista << l;
    }
    // A fetch that failed (the connection lost) is no shorter month.
    if (q.lastError().isValid())
        throw shell::SqlError(q.lastError());
    return lista;
}

// `erro` is written without a null check and must point to a string; only `aviso` may be null.
bool lerArquivoFolha(const QString &caminho, QList<LinhaArquivoFolha> *linhas, QString *erro, QString *aviso)
{
    // Cleared at once and filled only after the last line was read, so each failing return leaves
    // the caller's list empty.
    linhas->clear();
    if (aviso)
        aviso->clear();
    const QString nome = QFileInfo(caminho).fileName();
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly)) {
        *erro = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, file.errorString());
        return false;
    }
    // The line is read as the import reads the same file: what the import
    // takes is compared, what it refuses is refused with the same words.
    const TabelaFolha &fp = *tabelaDoPrefixo(QStringLiteral("FP"));
    // Positions are looked up by column name, so a reordered record layout still works. The result
    // is used as an index without a test: a column renamed in the layout must be renamed here too.
    const auto coluna = [&fp](const char *nome) {
        for (int c = 0; c < fp.colunas.size(); ++c)
            if (fp.colunas[c].nome == QLatin1String(nome))
                return c;
        return -1;
    };
    const int arq = coluna("TPDOCUMENT"), mun = coluna("CDTCMCE"), orgao = coluna("CDORGAO"), unid = coluna("CDUNIDADE"),
              competencia = coluna("DTCOMPFPAG"), tipo = coluna("TPFOPAGAME"), emissao = coluna("DTEMISFPAG"),
              total = coluna("TTPROVORCA");
    engine::LeitorLinhas leitor(&file);
    QString linha;
    QStringList v;
    QString porque;
    QString avisoLinha;
    AvisosLinhas avisos;
    QList<LinhaArquivoFolha> lidas;
    const auto falha = [&](const QString &motivo) {
        *erro = QStringLiteral("Arquivo %1, linha %2, %3.\r\nNenhuma linha do arquivo foi considerada.")
                    .arg(nome)
                    .arg(leitor.numero())
                    .arg(motivo);
        return false;
    };
    const auto campo = [&fp](int c, const QString &valor, const QString &motivo) {
        return campoRecusado(c, fp.colunas[c].nome, valor, motivo);
    };
    while (leitor.proxima(&linha)) {
        if (linha.trimmed().isEmpty())
            continue;
        if (!lerLinhaFolha(fp, linha, QString(), &v, &porque, &avisoLinha))
            return falha(porque);
        avisos.anotar(leitor.numero(), avisoLinha);
        LinhaArquivoFolha l;
        l.arq = v[arq];
        l.mun = v[mun];
        l.orgao = v[orgao];
        l.unid = v[unid];
        const QString ref = v[competencia];
        // The competence arrives with the year first: "202403" becomes "03/2024".
        l.ref = ref.mid(4, 2) + QLatin1Char('/') + ref.left(4);
        l.tipo = v[tipo];
        const QString data = v[emissao];
        // "20240315" becomes 15 March 2024. Any other length gives a null date, which the next
        // test refuses unless the field was empty; an empty field is kept as a null date.
        l.data = data.size() == 8 ? QDate(data.left(4).toInt(), data.mid(4, 2).toInt(), data.mid(6, 2).toInt()) : QDate();
        if (!data.isEmpty() && !l.data.isValid())
            return falha(campo(emissao, data, QStringLiteral("não é uma data aaaammdd")));
        // An amount the import stores empty adds nothing; one with
        // fractions of a cent cannot be compared to the cent.
        const std::optional<Centavos> valor = v[total].isEmpty() ? Centavos(0) : lerCentavos(v[total]);
        // "10.500" passes as 1050 cents, "10.505" is refused with its line number.
        if (!valor)
            return falha(campo(total, v[total], QStringLiteral("não é um valor em reais e centavos")));
        l.valor = *valor;
        lidas << l;
    }
    // A read error ends the loop just as the end of the file does, so it has to be asked for
    // before the lines are handed over.
    if (!leitor.erro().isEmpty()) {
        *erro = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, leitor.erro());
        return false;
    }
    *linhas = lidas;
    if (aviso)
        *aviso = avisos.texto(nome);
    return true;
}

Centavos totalLiquidacoes(const QList<LiquidacaoFolha> &lista)
{
    Centavos t = 0;
    for (const LiquidacaoFolha &l : lista)
        t += l.vadem;
    return t;
}

Centavos totalArquivo(const QList<LinhaArquivoFolha> &lista)
{
    Centavos t = 0;
    for (const LinhaArquivoFolha &l : lista)
        t += l.valor;
    return t;
}

Veredito compararTotais(const QList<LiquidacaoFolha> &liquidacoes, const QList<LinhaArquivoFolha> &arquivo)
{
    // A file of blank lines alone also ends here, as it yields an empty list. Without this test an
    // empty month and an empty file would both total zero and be declared equal.
    if (liquidacoes.isEmpty() || arquivo.isEmpty())
        return Veredito::Nenhum;
    // Only the sums are compared: liquidations of 100,00 and 50,00 agree with a single file line
    // of 150,00.
    return totalLiquidacoes(liquidacoes) == totalArquivo(arquivo) ? Veredito::Conferem : Veredito::NaoConferem;
}

QString textoVeredito(Veredito v)
{
    switch (v) {
    case Veredito::Conferem:
        return QStringLiteral("Os Valores Conferem");
    case Veredito::NaoConferem:
        return QStringLiteral("Valores não Conferem - Analise com Atenção para Localizar as Diferênças");
    case Veredito::Nenhum:
        break;
    }
    return {};
}

QString destinoCopia(const QString &caminho, const QString &mes, const QString &origem, QString *erro)
{
    // The size is tested first because the digit tests index both characters. "3" is refused, as
    // the folder is named with two digits.
    if (mes.size() != 2 || !mes[0].isDigit() || !mes[1].isDigit() || mes.toInt() < 1 || mes.toInt() > 12) {
        *erro = QStringLiteral("Selecione o Mês de Referência Antes de Continuar!");
        return {};
    }
    if (caminho.trimmed().isEmpty()) {
        *erro = QStringLiteral("A pasta de exportação não está configurada: informe a chave CAMINHO da seção TCMCE "
                               "do arquivo TCMCEPARAM.ini.");
        return {};
    }
    // A relative root would be resolved against the program's current folder, which can differ
    // from one run to the next.
    if (QDir::isRelativePath(caminho.trimmed())) {
        *erro = QStringLiteral("A pasta de exportação \"%1\" (chave CAMINHO do arquivo TCMCEPARAM.ini) não é um caminho "
                               "completo.")
                    .arg(caminho);
        return {};
    }
    // Only the name of the source is kept: root "D:/tce", month "03" and "C:/in/FP.txt" give
    // "D:/tce/03/FP.txt". The folder is not created here.
    return QDir(QDir(caminho.trimmed()).filePath(mes)).filePath(QFileInfo(origem).fileName());
}

} // namespace payroll
