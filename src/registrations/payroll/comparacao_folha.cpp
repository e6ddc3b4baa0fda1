#include "comparacao_folha.h"

#include "app_errors.h"
#include "file_sink.h"
#include "leitor_linhas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace payroll {

namespace {
constexpr int kCamposFp = 18;
}

PeriodoFolha periodoFolha(int ano, int mes)
{
    const QDate primeiro(ano, mes, 1);
    return {mes == 1 ? QDate(ano, 1, 2) : primeiro, primeiro.addMonths(1).addDays(-1)};
}

QList<LiquidacaoFolha> lerLiquidacoesFolha(QSqlDatabase db, const PeriodoFolha &periodo)
{
    static const QString tipo = QStringLiteral("CAST(COALESCE(SUBSTRING(D.TCMCE_TIPOFOLHA FROM 1 FOR 2),'00') AS VARCHAR(2))");
    // The sum comes as text so that no binary fraction touches the cents.
    const QString sql =
        QStringLiteral("SELECT D.CATEC, Z.CODIGO_ORG, Z.EMPRESA, D.DATAE, D.NEMPG, A.DATAE AS DTLIQ, "
                       "EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, %1 AS TIPO, "
                       "CAST(SUM(A.VADEM) AS VARCHAR(32)) AS VADEM "
                       "FROM VIEWLIQ A "
                       "INNER JOIN DESPES D ON D.PKEMP = A.PKEMP "
                       "INNER JOIN DESDIS B ON B.FICHA = D.FICHA "
                       "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA "
                       "INNER JOIN DESFOR C ON C.CODIF = D.CODIF "
                       "INNER JOIN TCMCE_FOLHA F ON F.CATEC = D.CATEC AND F.TIPO_FOLHA = %1 "
                       "WHERE A.DATAE BETWEEN ? AND ? AND B.EXTRA = 'N' AND A.VADEM > 0 "
                       "GROUP BY D.CATEC, Z.CODIGO_ORG, Z.EMPRESA, D.DATAE, D.NEMPG, A.DATAE, D.TCMCE_TIPOFOLHA "
                       "ORDER BY D.CATEC, Z.EMPRESA, A.DATAE, D.NEMPG")
            .arg(tipo);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw shell::SqlError(q.lastError());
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
        if (!v)
            throw shell::AppError(QStringLiteral("Valor de liquidação ilegível: \"%1\".").arg(q.value(9).toString()));
        l.vadem = *v;
        lista << l;
    }
    return lista;
}

bool lerArquivoFolha(const QString &caminho, QList<LinhaArquivoFolha> *linhas, QString *erro)
{
    linhas->clear();
    const QString nome = QFileInfo(caminho).fileName();
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly)) {
        *erro = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, file.errorString());
        return false;
    }
    engine::LeitorLinhas leitor(&file);
    QString linha;
    QList<LinhaArquivoFolha> lidas;
    const auto falha = [&](const QString &porque) {
        *erro = QStringLiteral("Arquivo %1, linha %2: %3.\r\nNenhuma linha do arquivo foi considerada.")
                    .arg(nome)
                    .arg(leitor.numero())
                    .arg(porque);
        return false;
    };
    while (leitor.proxima(&linha)) {
        if (linha.trimmed().isEmpty())
            continue;
        const QStringList c = linha.split(QLatin1Char(','));
        if (c.size() < 10)
            return falha(QStringLiteral("a linha tem %1 campos; o arquivo FP tem ao menos 10").arg(c.size()));
        // More fields than the record has means a comma inside a value (a
        // decimal comma, a quoted text): the amounts read would be others.
        if (c.size() > kCamposFp)
            return falha(QStringLiteral("a linha tem %1 campos; o registro FP tem %2 (vírgula dentro de um valor?)")
                             .arg(c.size())
                             .arg(kCamposFp));
        const auto semAspas = [](QString s) { return s.remove(QLatin1Char('"')); };
        LinhaArquivoFolha l;
        l.arq = semAspas(c[0]);
        l.mun = semAspas(c[1]);
        l.orgao = semAspas(c[3]);
        l.unid = semAspas(c[4]);
        const QString ref = c[5].trimmed();
        l.ref = ref.mid(4, 2) + QLatin1Char('/') + ref.left(4);
        l.tipo = semAspas(c[6]);
        const QString data = c[7].trimmed();
        l.data = data.size() == 8 ? QDate(data.left(4).toInt(), data.mid(4, 2).toInt(), data.mid(6, 2).toInt()) : QDate();
        if (!l.data.isValid())
            return falha(QStringLiteral("campo 8 (data de emissão) \"%1\" não é uma data aaaammdd").arg(c[7]));
        const std::optional<Centavos> valor = lerCentavos(c[9].trimmed());
        if (!valor)
            return falha(QStringLiteral("campo 10 (total das remunerações) \"%1\" não é um valor com ponto decimal").arg(c[9]));
        l.valor = *valor;
        lidas << l;
    }
    if (!leitor.erro().isEmpty()) {
        *erro = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, leitor.erro());
        return false;
    }
    *linhas = lidas;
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
    if (liquidacoes.isEmpty() || arquivo.isEmpty())
        return Veredito::Nenhum;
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
    if (mes.size() != 2 || !mes[0].isDigit() || !mes[1].isDigit() || mes.toInt() < 1 || mes.toInt() > 12) {
        *erro = QStringLiteral("Selecione o Mês de Referência Antes de Continuar!");
        return {};
    }
    if (caminho.trimmed().isEmpty()) {
        *erro = QStringLiteral("A pasta de exportação não está configurada: informe a chave CAMINHO da seção TCMCE "
                               "do arquivo TCMCEPARAM.ini.");
        return {};
    }
    if (QDir::isRelativePath(caminho.trimmed())) {
        *erro = QStringLiteral("A pasta de exportação \"%1\" (chave CAMINHO do arquivo TCMCEPARAM.ini) não é um caminho "
                               "completo.")
                    .arg(caminho);
        return {};
    }
    return QDir(QDir(caminho.trimmed()).filePath(mes)).filePath(QFileInfo(origem).fileName());
}

bool copiarArquivo(const QString &origem, const QString &destino, const std::function<bool()> &sobrescrever,
                   QString *erro)
{
    erro->clear();
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly)) {
        *erro = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(origem, entrada.errorString());
        return false;
    }
    const QFileInfo alvo(destino);
    if (!QDir().mkpath(alvo.absolutePath())) {
        *erro = QStringLiteral("Não foi possível criar a pasta %1.").arg(alvo.absolutePath());
        return false;
    }
    if (alvo.exists() && !(sobrescrever && sobrescrever()))
        return false;

    const QByteArray bytes = entrada.readAll();
    if (entrada.error() != QFileDevice::NoError) {
        *erro = QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(origem, entrada.errorString());
        return false;
    }
    // Written beside the destination and renamed when complete: a failed
    // copy leaves an earlier file as it was.
    platform::FileSink saida(destino);
    saida.write(bytes);
    if (!saida.commit()) {
        *erro = QStringLiteral("Não foi possível copiar o arquivo para %1: %2").arg(destino, saida.errorString());
        return false;
    }
    return true;
}

} // namespace payroll
