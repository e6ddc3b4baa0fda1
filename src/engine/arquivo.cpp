#include "arquivo.h"

#include "chaves_linhas.h"
#include "conexao_perdida.h"
#include "design_mode.h"
#include "file_sink.h"
#include "funcoes.h"
#include "objeto_ausente.h"
#include "row_reader.h"

#include <QDate>
#include <QDir>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace engine {

QString avisoArquivoAnterior(const QString &fileName)
{
    return QStringLiteral("Aviso - %1 não foi gravado nesta geração: arquivo de geração anterior mantido na pasta").arg(fileName);
}

TArquivo::TArquivo(const RecordType &type, const RunParams &params) : m_type(&type), m_params(params) {}

QString TArquivo::GerarSQL() const
{
    return m_type->layout && m_type->layout->sql ? m_type->layout->sql(m_params) : QString();
}

void TArquivo::progress(const QString &status)
{
    m_status = status;
    if (m_funcProgress)
        m_funcProgress(Prefixo(), codigoNumero(), Titulo(), status);
}

void TArquivo::finding(int coluna, const QString &descricao, const QString &dadosLinha, bool error)
{
    if (error)
        ++m_quantErros;
    if (m_funcError)
        m_funcError(Prefixo(), codigoNumero(), coluna, descricao, dadosLinha);
}

void TArquivo::Gerar(QSqlDatabase db)
{
    progress(QStringLiteral("I"));
    m_linhas.clear();
    m_recNo = 0;
    m_interrompido = false;
    m_conexaoPerdida.clear();
    m_leituraFalhou = false;
    bool &queryFailed = m_leituraFalhou;
    try {
        const QString sql = GerarSQL();
        std::optional<ChavesDasLinhas> chaves;
        if (!sql.trimmed().isEmpty() && m_type->layout) {
            QSqlQuery query(db);
            // Rows are read once, in order: keeping them in the driver too
            // would hold the whole result twice.
            query.setForwardOnly(true);
            if (!query.exec(sql)) {
                // A query that cannot run is an error of the record, not "no
                // data"; a connection gone is no fault of the record's.
                queryFailed = !perdeuConexao(query.lastError().databaseText());
                if (queryFailed)
                    finding(0, QStringLiteral("Erro - ") + shell::falhaDaLeitura(query.lastError().databaseText(), sql),
                            QString());
            } else {
                const LineLayout &layout = m_type->layout->linha;
                ValoresLinha valores(layout, TipoDoc(), MuniCod(), ExercOrc());
                if (layout.chave())
                    chaves.emplace(layout.keyFields(true), camposDaChaveEnviada());
                QList<std::pair<int, QString>> achados;
                // Lines are built while the next rows are fetched; their
                // findings wait for the end of the pass, in line order, as
                // the reports they feed belong to this thread.
                std::vector<std::pair<size_t, QList<std::pair<int, QString>>>> achadosPorLinha;
                // A long record (a year of commitments) must not hold a stop
                // request until its end.
                const FimDoLaco fim = percorrerLinhasAoLado(query, m_pedidoParada, kLinhasEntreParadas, [&](RowReader &row) {
                    ++m_recNo;
                    valores.limpar();
                    Append(row, valores);
                    // The line keeps only its export forms: what the file,
                    // the keys and the findings use.
                    achados.clear();
                    m_linhas.emplace_back(layout, valores.exportar(achados));
                    if (!achados.isEmpty())
                        achadosPorLinha.emplace_back(m_linhas.size() - 1, achados);
                    if (chaves)
                        chaves->acrescentar(m_linhas.back());
                });
                m_interrompido = fim.interrompido;
                const bool perdida = !m_interrompido && perdeuConexao(fim.erro);
                if (!perdida) {
                    for (const auto &[linha, doLinha] : achadosPorLinha)
                        ValidarLinha(doLinha, m_linhas[linha]);
                }
                if (!m_interrompido && !perdida && !fim.erro.isEmpty()) {
                    queryFailed = true;
                    m_linhas.clear();
                    finding(0, QStringLiteral("Erro - ") + fim.erro, QString());
                }
            }
        }
        if (!m_conexaoPerdida.isEmpty()) {
            // Said once by the run, which ends here: none of it is kept.
            m_linhas.clear();
        } else if (m_interrompido) {
            // Half a record is no record: nothing of it is kept or written.
            m_linhas.clear();
            finding(0, QStringLiteral("Erro - Geração interrompida na linha %1: nenhum arquivo deste registro foi gravado.")
                           .arg(m_recNo),
                    QString());
        } else {
            // The rows sent before are read in the run's own transaction:
            // as they stood when the run began, like every row of the run.
            std::optional<Enviados> enviados;
            if (chaves && !m_linhas.empty())
                enviados = BuscarDadosEnviados(db);
            if (chaves && !(enviados && perdeuConexao(enviados->falha))) {
                ValidarPadroes(*chaves);
                if (enviados)
                    ValidarDadosJaEnviados(std::move(*enviados), *chaves);
            }
        }
    } catch (const std::exception &e) {
        mostrarExcecao(QString::fromUtf8(e.what()));
    }

    if (!m_conexaoPerdida.isEmpty())
        // Not generated: nothing is known about its data.
        progress(QStringLiteral("A"));
    else if (queryFailed || m_interrompido)
        progress(QStringLiteral("E"));
    else if (m_linhas.empty())
        progress(QStringLiteral("0"));
    else if (m_quantErros >= 1)
        progress(QStringLiteral("E"));
    else if (m_quantAdvert > 0)
        progress(QStringLiteral("A"));
    else
        progress(QStringLiteral("S"));
}

void TArquivo::Append(RowReader &row, ValoresLinha &linha)
{
    using K = FieldSource::Kind;
    const QList<Field> &fields = m_type->layout->linha.fields();
    for (int i = 0; i < fields.size(); ++i) {
        const FieldSource &s = fields[i].source;
        QString v;
        switch (s.kind) {
        case K::NotSet:
        case K::Base: continue;
        case K::String: v = SQLString(row, s.column, s.width, s.fill); break;
        case K::StringLimpo: v = SQLStringLimpo(row, s.column, s.extra, s.width, s.fill); break;
        case K::Number: v = SQLNumber(row, s.column, s.width); break;
        case K::NumberDireita: v = SQLNumberDireita(row, s.column, s.width); break;
        case K::Double: v = SQLDouble(row, s.column, s.width); break;
        case K::DateTime: v = SQLDateTime(row, s.column, s.width); break;
        case K::Hours: v = SQLHours(row, s.column); break;
        case K::Cheque: v = SQLCheque(row, s.column, s.extra, s.width); break;
        case K::RefDoc: v = GetRefDoc(); break;
        case K::Mes: v = GetMes(); break;
        case K::Ano: v = GetAno(); break;
        case K::ExercOrc: v = GetExercOrc(); break;
        case K::TipoBalancete: v = m_params.tipoBalancete; break;
        case K::NumRow: v = GetNumRow(s.width); break;
        case K::CountInSame: v = GetCountInSame(row, s.column, s.width); break;
        case K::Constant: v = s.extra; break;
        case K::Custom: v = s.custom(row); break;
        }
        linha.setValue(i, v);
    }
}

void TArquivo::ValidarLinha(const QList<std::pair<int, QString>> &achados, const TLinha &linha)
{
    const QString dados = linha.dadosLinha();
    for (const auto &[coluna, message] : achados) {
        if (message.contains(QLatin1String("Erro - ")))
            finding(coluna, message, dados);
        else if (message.contains(QLatin1String("Aviso - "))) {
            ++m_quantAdvert;
            finding(coluna, message, dados, false);
        }
    }
}

void TArquivo::ValidarPadroes(const ChavesDasLinhas &chaves)
{
    for (const auto &[linha, primeira] : chaves.repetidas())
        finding(0, QStringLiteral("Erro - Linha %1 duplicada com a linha %2").arg(linha).arg(primeira), QString());
}

bool TArquivo::perdeuConexao(const QString &textoDoBanco)
{
    if (!platform::conexaoPerdida(textoDoBanco))
        return false;
    if (m_conexaoPerdida.isEmpty())
        m_conexaoPerdida = textoDoBanco;
    m_linhas.clear();
    return true;
}

void TArquivo::ValidarDadosJaEnviados(Enviados enviados, const ChavesDasLinhas &chaves)
{
    if (m_linhas.empty())
        return;
    const bool mensal = m_type->mensal();
    if (!enviados.falha.isEmpty()) {
        // A check that could not run must not pass for "nothing sent before".
        finding(0,
                QStringLiteral("Erro - Não foi possível comparar com as linhas já enviadas (%1): %2")
                    .arg(m_type->tabelaHistorico(), enviados.falha),
                QString());
    }
    QSet<QByteArray> &sent = enviados.chaves;
    sent.reserve(sent.size() + qsizetype(m_linhas.size()));

    std::vector<TLinha> kept;
    kept.reserve(m_linhas.size());
    for (size_t n = 0; n < m_linhas.size(); ++n) {
        TLinha &linha = m_linhas[n];
        // Inserted when new: one look-up a line.
        const qsizetype antes = sent.size();
        sent.insert(chaves.chaveEnviada(n));
        if (sent.size() != antes) {
            kept.push_back(std::move(linha));
        } else if (mensal) {
            finding(0, QStringLiteral("Erro - Linha %1 Já Existente no banco").arg(n + 1), linha.dadosLinha());
            kept.push_back(std::move(linha));
        }
        // Already sent in an earlier month: left out of the file silently.
    }
    m_linhas = std::move(kept);
}

QList<int> TArquivo::camposDaChaveEnviada() const
{
    return m_type->layout->linha.keyFields(m_type->mensal());
}

TArquivo::Enviados TArquivo::BuscarDadosEnviados(QSqlDatabase db) const
{
    const QList<int> keyFields = camposDaChaveEnviada();
    Enviados out;
    QSet<QByteArray> &keys = out.chaves;
    const QString table = m_type->tabelaHistorico();
    const LineLayout &layout = m_type->layout->linha;
    const auto falhou = [&](const QString &reason) {
        mostrarExcecao(table + QStringLiteral("\r\n") + reason);
        out.falha = reason;
        keys.clear();
        return out;
    };

    // The table must have a column for every field of the layout, or none of
    // its rows take part. A database that never had anything sent has no
    // table at all: that alone is no failure.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1 = 0"))) {
        const QSqlError error = probe.lastError();
        if (error.nativeErrorCode() == QLatin1String("-204")) {
            mostrarExcecao(table + QStringLiteral("\r\n") + error.text());
            return out;
        }
        return falhou(error.databaseText());
    }
    const QSqlRecord columns = probe.record();
    for (int i : layout.exported()) {
        if (columns.indexOf(layout.fields().at(i).name.toUpper()) < 0)
            return falhou(QStringLiteral("Campo não encontrado: ") + layout.fields().at(i).name.toUpper());
    }
    probe.finish();

    // Only the key columns are read (the table holds every month sent); a
    // monthly record compares with the rows sent for the same month only.
    // The record number, municipality and exercise are the run's, whatever
    // the table holds: rows imported under another municipality code still
    // count as sent.
    const QList<int> &exported = layout.exported();
    QStringList keyColumns;
    QList<int> columnOf; // per key field: its column in the query, or -1 for the run's value
    QList<QString> runValue;
    for (int p : keyFields) {
        const Field &f = layout.fields().at(exported.at(p));
        if (f.source.kind == FieldSource::Kind::Base) {
            columnOf << -1;
            runValue << f.validacao->Exportar(valorDaExecucao(f.name));
        } else {
            columnOf << int(keyColumns.size());
            runValue << QString();
            keyColumns << f.name.toUpper();
        }
    }
    if (keyColumns.isEmpty())
        keyColumns << QStringLiteral("MES_REF");
    const bool mensal = m_type->mensal();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.prepare(QStringLiteral("SELECT ") + keyColumns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                            + table + (mensal ? QStringLiteral(" WHERE MES_REF = ?") : QString()));
    if (ok && mensal)
        query.addBindValue(m_params.dataIni.mid(3, 2));
    if (!ok || !query.exec())
        return falhou(query.lastError().databaseText());
    QList<QByteArray> runBytes;
    QList<const TValidacao *> validacaoDe;
    for (int k = 0; k < keyFields.size(); ++k) {
        runBytes << runValue[k].toUtf8();
        validacaoDe << &*layout.fields().at(exported[keyFields[k]]).validacao;
    }
    // Put together in one buffer kept from row to row, the keys are kept
    // side by side: no allocation a row.
    QByteArray key;
    BlocoBytes guardadas;
    while (query.next()) {
        key.resize(0);
        for (int k = 0; k < keyFields.size(); ++k) {
            if (k)
                key += ',';
            if (columnOf[k] < 0) {
                key += runBytes[k];
                continue;
            }
            // What the import stored is mostly the export form already
            // (without quotes): then its bytes are the key's, with no second
            // export of the value.
            const QString stored = query.value(columnOf[k]).toString().trimmed();
            if (!validacaoDe[k]->ExportarDireto(stored, key))
                key += validacaoDe[k]->Exportar(stored).toUtf8();
        }
        for (char &c : key)
            if (c >= 'a' && c <= 'z')
                c = char(c - 32);
        keys.insert(guardadas.guardar(key));
    }
    if (query.lastError().isValid())
        return falhou(query.lastError().databaseText());
    return out;
}

QString TArquivo::valorDaExecucao(const QString &campoBase) const
{
    if (campoBase == QLatin1String("TipoDoc"))
        return TipoDoc();
    if (campoBase == QLatin1String("MuniCod"))
        return MuniCod();
    if (campoBase == QLatin1String("ExercOrc"))
        return ExercOrc();
    return QString();
}

QString TArquivo::GetFileName() const
{
    return Sufixo().toUpper() + ExercOrc().left(4) + m_params.dataIni.mid(3, 2) + QLatin1Char('.') + Prefixo().toUpper();
}

bool TArquivo::Exportar(const QString &path)
{
    m_gravou = false;
    if (m_linhas.empty() || m_interrompido) {
        avisarArquivoAnterior(path);
        return true;
    }
    const QString fileName = QDir(path).filePath(GetFileName());
    platform::FileSink file(fileName);
    for (size_t i = 0; file.ok() && i < m_linhas.size(); ++i) {
        if (i % kLinhasEntreParadas == 0 && i > 0 && pararAgora()) {
            // Asked to stop half-way: the temporary file goes, the final
            // name keeps whatever it held.
            file.cancel(QStringLiteral("gravação interrompida"));
            break;
        }
        file.write(m_linhas[i].texto());
        file.write("\r\n", 2);
    }
    if (file.commit()) {
        m_gravou = true;
        return true;
    }
    finding(0,
            QStringLiteral("Erro - Não foi possível gravar o arquivo %1: %2")
                .arg(QDir::toNativeSeparators(fileName), file.errorString()),
            QString());
    progress(QStringLiteral("E"));
    avisarArquivoAnterior(path);
    return false;
}

void TArquivo::avisarArquivoAnterior(const QString &path)
{
    // Looked up without letter case (as name filters match): the folder may
    // have come from another system.
    if (path.trimmed().isEmpty())
        return;
    for (const QString &f : QDir(path).entryList(QStringList{GetFileName()}, QDir::Files)) {
        ++m_quantAdvert;
        finding(0, avisoArquivoAnterior(f), QString(), false);
    }
}

double TArquivo::SomarColuna(const QString &coluna) const
{
    if (!m_type->layout)
        return 0;
    const LineLayout &layout = m_type->layout->linha;
    const int i = layout.indexOf(coluna);
    if (i < 0 || !layout.fields().at(i).validacao || layout.fields().at(i).validacao->Tipo() != TTipoValidacao::tvDecimal)
        return 0;
    const int position = layout.exportedPosition(i);
    double sum = 0;
    for (const TLinha &linha : m_linhas) {
        bool ok = false;
        const double v = linha.campo(position).toDouble(&ok);
        if (ok)
            sum += v;
    }
    return sum;
}

// --- column functions -------------------------------------------------------

// A column's value as text; a NULL is the empty text. Qt gives a NULL number
// as a null variant whose text is "0", which would pass a missing number
// (a document, a code) as the number 0.
static QString texto(RowReader &row, const QString &column)
{
    const QVariant value = row.value(column);
    return value.isNull() ? QString() : value.toString();
}

QString TArquivo::SQLString(RowReader &row, const QString &column, int width, QChar fill) const
{
    QString v = texto(row, column);
    RemoveCaracteresEspeciais(v, true);
    if (width > 0)
        CompletaChar(v, width, fill);
    return v;
}

QString TArquivo::SQLStringLimpo(RowReader &row, const QString &column, const QString &allowed, int width, QChar fill) const
{
    QString v = texto(row, column);
    LimparTexto(v, allowed);
    if (width > 0)
        CompletaChar(v, width, fill);
    return v;
}

QString TArquivo::SQLNumber(RowReader &row, const QString &column, int width) const
{
    QString v = texto(row, column);
    ExtrairNumeros(v);
    if (width > 0)
        CompletaZeros(v, width);
    return v;
}

QString TArquivo::SQLNumberDireita(RowReader &row, const QString &column, int width) const
{
    QString v = texto(row, column);
    ExtrairNumeros(v);
    if (width > 0)
        CompletaZerosDireita(v, width);
    return v;
}

QString TArquivo::SQLDouble(RowReader &row, const QString &column, int decimals) const
{
    const QVariant value = row.value(column);
    if (!value.isValid())
        return QStringLiteral("0");
    bool ok = true;
    const double d = value.isNull() ? 0.0 : value.toDouble(&ok);
    if (!ok)
        return QStringLiteral("0");
    // Mask "0" or "0.00..": no thousands separator, "." whatever the locale.
    return QString::number(d, 'f', decimals > 0 ? decimals : 0);
}

QString TArquivo::SQLDateTime(RowReader &row, const QString &column, int width) const
{
    const QVariant value = row.value(column);
    if (!value.isValid() || value.isNull())
        return QStringLiteral("0");
    const QDate date = value.toDate();
    if (!date.isValid())
        return QStringLiteral("0");
    // Digits written directly: a format string is read again for every row.
    // The database's years run from 1 to 9999, four digits as "yyyy" gives.
    const int campos[] = {date.year(), date.month(), date.day()};
    const int larguras[] = {4, 2, 2};
    const int quantos = width == 4 ? 1 : width == 6 ? 2 : 3;
    QString v(quantos == 1 ? 4 : quantos == 2 ? 6 : 8, Qt::Uninitialized);
    QChar *p = v.data();
    for (int i = 0; i < quantos; ++i) {
        int n = campos[i];
        for (int d = larguras[i] - 1; d >= 0; --d, n /= 10)
            p[d] = QChar(u'0' + n % 10);
        p += larguras[i];
    }
    return v;
}

QString TArquivo::SQLHours(RowReader &row, const QString &column) const
{
    QString v = texto(row, column);
    ExtrairNumeros(v);
    return v.size() > 3 ? v.left(2) + QLatin1Char(':') + v.mid(2, 2) : QString();
}

QString TArquivo::SQLCheque(RowReader &row, const QString &column, const QString &typeColumn, int width) const
{
    QString number = texto(row, column);
    ExtrairNumeros(number);
    QString type = texto(row, typeColumn);
    ExtrairNumeros(type);
    if (type == QLatin1String("1")) {
        CompletaZeros(number, 6);
        CalcularCheque(number);
    }
    if (width > 0)
        CompletaZeros(number, width);
    return number;
}

QString TArquivo::GetRefDoc() const { return ExercOrc().left(4) + m_params.dataIni.mid(3, 2); }
QString TArquivo::GetMes() const { return QString::number(m_params.dataIni.mid(3, 2).toInt()); }
QString TArquivo::GetAno() const { return QString::number(m_params.dataIni.mid(6, 4).toInt()); }
QString TArquivo::GetExercOrc() const { return GetAno() + QStringLiteral("00"); }

QString TArquivo::GetNumRow(int width) const
{
    QString v = QString::number(m_recNo);
    if (width > 0)
        CompletaZeros(v, width);
    return v;
}

QString TArquivo::GetCountInSame(RowReader &row, const QString &column, int width)
{
    const QString value = texto(row, column);
    m_countSame = value == m_sameValue ? m_countSame + 1 : 1;
    m_sameValue = value;
    QString v = QString::number(m_countSame);
    if (width > 0)
        CompletaZeros(v, width);
    return v;
}

} // namespace engine
